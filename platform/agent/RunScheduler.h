#pragma once

#include "platform/agent/TaskProcess.h"
#include "platform/agent/WallClockTimer.h"
#include "platform/background/TaskRegistrations.h"

#include <QHash>
#include <QSet>

#include <list>

namespace Orvinel::SolvaneApp::Platform {

/// Decides which registration runs when. It is told what happens, reads the registrations afresh each time, and in
/// between only waits for the next time trigger. A failure of the store is printed and tried again later.
class RunScheduler {
public:
    /// What holds at present.
    struct Circumstances {
        RunConditions Met;
        bool IsAsleep = false;
    };

    explicit RunScheduler(std::function<Circumstances()> readCircumstances);

    /// Sets the user up when that is needed, and fires the session's trigger.
    void Start();
    /// For the triggers that come from outside and have no argument.
    void Fire(RunTrigger::Kind trigger);
    /// Every press runs, at once.
    void FireNotificationAction(const QString& argument);
    /// Starts what is due and cancels what has lost the internet. Call it whenever anything has changed.
    void Review();
    /// Cancels the runs, starts no more, and calls back once they have all ended.
    void Stop(Cancellation::Reason reason, std::function<void()> onStopped);

private:
    struct Run {
        TaskRegistration Registration;
        QDateTime Started;
        std::optional<TaskProcess> Process;
    };

    void Attempt(const std::function<void()>& step);
    void StartWhatIsDue(const RunConditions& met);
    QDateTime DueTime(const TaskRegistration& registration, const QDateTime& now);
    bool IsRunning(const QString& taskName) const;
    void Launch(const TaskRegistration& registration, const QStringList& arguments = {});
    void OnEnded(const TaskRegistration& registration, const QDateTime& started, std::optional<int> exitCode);

    std::function<Circumstances()> m_readCircumstances;
    std::function<void()> m_onStopped;
    std::list<Run> m_runs;
    /// The registrations whose trigger has fired, and that wait for a condition or for their task's current run.
    QSet<QString> m_heldBack;
    /// When each time trigger's last run ended. A run that was skipped or crashed has not stored that itself, and
    /// would be started again without end.
    QHash<QString, QDateTime> m_lastEnds;
    /// By entry point, when a run that was cut short or skipped is tried again, unless the period ends sooner.
    QHash<QString, QDateTime> m_secondTries;
    WallClockTimer m_timer;
};

} // namespace Orvinel::SolvaneApp::Platform
