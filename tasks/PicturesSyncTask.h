#pragma once

#include "data/Enums.h"
#include "tasks/Enums.h"

#include <QCoroTask>

namespace Orvinel::SolvaneApp::Tasks {

class Task;

/// Keeps the two daily sources current: fetches their pictures, announces, applies and saves them.
/// The operations report their own failures, and work in the calling process without a gate or a run record.
namespace PicturesSyncTask {

const Task& Instance();

/// Registers the task for its next due run, without waiting. Call it when a setting has changed what is due.
void Initialize();

/// Syncs each source that is in use, if the network allows, and applies its picture where a change is due.
QCoro::Task<RunOutcome> ExecuteAsync();

/// Syncs one daily source and applies its picture, whatever is due.
QCoro::Task<StepOutcome> ExecuteAsync(Data::PictureType pictureType);

} // namespace PicturesSyncTask
} // namespace Orvinel::SolvaneApp::Tasks
