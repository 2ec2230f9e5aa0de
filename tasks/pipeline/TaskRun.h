#pragma once

#include "core/Enums.h"
#include "platform/background/Cancellation.h"
#include "platform/base/Async.h"
#include "tasks/pipeline/Task.h"

#include <QElapsedTimer>

namespace Orvinel::SolvaneApp::Tasks {

/// One activation of a task: gate, run record, migration, work, report, and the registration for the next run.
/// Own it through a `std::shared_ptr`: after a cancellation the work goes on, and keeps the run alive.
class TaskRun : public std::enable_shared_from_this<TaskRun> {
public:
    TaskRun(const Task& task, RunRequest activation);

    /// Ends, with telemetry flushed, when the work has ended or was cancelled. Failures are reported, never thrown.
    QCoro::Task<RunOutcome> RunAsync();

    /// Ends the run without waiting for its work. Should the work still come to an end, its outcome is recorded too.
    void Cancel(Platform::Cancellation::Reason reason);

private:
    QCoro::Task<> PerformAsync();
    bool TryPassGate();
    QCoro::Task<RunOutcome> ExecuteTaskAsync();

    /// Records and reports the outcome, registers the task again unless it was skipped, and lets `RunAsync` end.
    QCoro::Task<> EndAsync(RunOutcome status, Properties details = {});
    void SaveOutcome(RunOutcome status, double seconds, const Properties& details);

    const Task& m_task;
    RunRequest m_activation;
    QElapsedTimer m_stopwatch;
    /// The latest outcome; none before the gate has answered.
    std::optional<RunOutcome> m_status;
    /// Whether the stored data stayed in an earlier version's form, which nothing here may read or complete.
    bool m_isDataOutdated = false;
    Completion<> m_runEnded;
};

} // namespace Orvinel::SolvaneApp::Tasks
