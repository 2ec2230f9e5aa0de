#pragma once

#include "data/settings/TasksSettings.h"

// Steps on what is kept about the background tasks.
namespace Orvinel::SolvaneApp::Data {

void RemoveUserProfileTask(const TasksSettings& tasks);
void RepairLastRunDates(TasksSettings& tasks);
void RenameBingTask(TasksSettings& tasks);
void RenameServicingTask();

} // namespace Orvinel::SolvaneApp::Data
