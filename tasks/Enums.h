#pragma once

#include <QObject>

namespace Orvinel::SolvaneApp::Tasks {
Q_NAMESPACE

/// The outcome of a run. Run records and reports hold the member's name.
enum class RunOutcome { Running, Succeeded, Failed, Cancelled, PartiallySucceeded, Skipped };
Q_ENUM_NS(RunOutcome)

/// The outcome of one piece of a task's work.
enum class StepOutcome { Failed, Succeeded, PartiallySucceeded };
Q_ENUM_NS(StepOutcome)

} // namespace Orvinel::SolvaneApp::Tasks
