#pragma once

#include <QObject>

namespace Orvinel::SolvaneApp::Tasks {
Q_NAMESPACE

/// The outcome of a run. Run records and reports hold the member's name.
enum class TaskExecutionStatus { Running, Succeeded, Failed, Cancelled, PartiallySucceeded, Skipped };
Q_ENUM_NS(TaskExecutionStatus)

/// The outcome of one piece of a task's work.
enum class ActionExecutionStatus { Failed, Succeeded, PartiallySucceeded };
Q_ENUM_NS(ActionExecutionStatus)

} // namespace Orvinel::SolvaneApp::Tasks
