#pragma once

#include "data/settings/TasksSettingsContainer.h"

// Steps on what is kept about the background tasks.
namespace Orvinel::SolvaneApp::Data {

void RemoveUserProfileTask(const TasksSettingsContainer& tasks);
void RepairLastRunDates(TasksSettingsContainer& tasks);
void RenameBingTask(TasksSettingsContainer& tasks);
void RenameServicingTask();

} // namespace Orvinel::SolvaneApp::Data
