#pragma once

#include "data/Enums.h"
#include "tasks/Enums.h"

#include <QCoroTask>

namespace Orvinel::SolvaneApp::Tasks {

class Task;

/// Advances the album slideshows of the background and the lock screen.
/// The operations report their own failures, and work in the calling process without a gate or a run record.
namespace SlideshowTask {

const Task& Instance();

/// Registers the task for its next due run, without waiting. Call it when a setting has changed what is due.
void Initialize();

/// Shows the next picture on each target whose change is due.
QCoro::Task<RunOutcome> ExecuteAsync();

/// Shows the next picture on one target, if it is due or forced, and then registers the task for its next run.
/// False when a change was due or forced, and failed.
QCoro::Task<bool> ExecuteAsync(Data::PersonalizationTarget target, bool force);

} // namespace SlideshowTask
} // namespace Orvinel::SolvaneApp::Tasks
