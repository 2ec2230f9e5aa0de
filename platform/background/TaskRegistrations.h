#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <vector>

namespace Orvinel::SolvaneApp::Platform {

/// What starts a run. Every trigger repeats.
struct RunTrigger {
    Q_GADGET

public:
    /// Stored by name with each registration, and a companion registration's name ends in one
    /// (`PicturesSyncBackgroundTask_InternetAvailable`): the names keep their bytes.
    enum class Kind {
        /// The period has passed.
        Time,
        /// The agent starts, as it does at login.
        SessionConnected,
        /// The user unlocks the screen or wakes the machine.
        UserPresent,
        /// The internet becomes reachable.
        InternetAvailable,
        /// A notification's background button is pressed. The run gets the button's argument.
        NotificationAction,
    };
    Q_ENUM(Kind)

    static RunTrigger Every(std::chrono::minutes period) { return {Kind::Time, period}; }

    bool operator==(const RunTrigger&) const = default;

    Kind Type = Kind::Time;
    std::chrono::minutes Period{};
};

/// What must hold for a run to start. Until it does, the trigger is held back. The session needs no condition: without
/// one there is no agent.
struct RunConditions {
    /// Losing the internet also cancels the run.
    bool InternetAvailable = false;
    /// The screen is not locked.
    bool UserPresent = false;

    bool operator==(const RunConditions&) const = default;
};

/// A standing order to the agent: on this trigger, run `solvane-task <Name>`.
struct TaskRegistration {
    QString Name;
    /// The task. Of the registrations that share it, the agent runs one at a time.
    QString TaskName;
    RunTrigger Trigger;
    RunConditions Conditions;
    /// Where a time trigger's period begins. Kept by the platform; `Register` ignores it.
    QDateTime CountsFrom;
    /// See `HoldUntil`. Invalid when the trigger is not held.
    QDateTime NotBefore;
};

/// The registrations, kept in settings.db. Any process may change them, also inside a `Transaction`, and a running
/// agent follows at once. No change stops a run in progress. Calls throw `DatabaseException`.
namespace TaskRegistrations {

// The agent starts these two by itself. They need no registration; their names are those of solvane-task's command
// line.
inline constexpr char FirstRunTask[] = "PreInstalledBackgroundTask";
inline constexpr char AfterUpgradeTask[] = "UpdatedBackgroundTask";

/// Sorted by name.
std::vector<TaskRegistration> All();
bool IsRegistered(const QString& name);

/// Replaces a registration of the same name. Throws `InvalidArgument` for a period of less than a minute.
void Register(const TaskRegistration& registration);
/// Whether there was one.
bool Unregister(const QString& name);

/// Lets the task's time trigger count from now. A task calls this when a run has ended, whoever started it, but not
/// for a run that it skipped.
void RestartPeriod(const QString& taskName);

/// Keeps a time trigger from firing before that moment, even when its period is over. A new period ends the hold.
void HoldUntil(const QString& name, const QDateTime& moment);

} // namespace TaskRegistrations
} // namespace Orvinel::SolvaneApp::Platform
