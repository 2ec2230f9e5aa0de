#pragma once

#include "platform/background/TaskRegistrations.h"
#include "tests/support/MovedClock.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {

using Kind = Platform::RunTrigger::Kind;

/// What the stand-in for solvane-task does when it is run for a registration.
enum class Script {
    Succeed,
    /// Exits with 0, and leaves its period alone.
    Skip,
    Fail,
    Crash,
    /// Runs until it is cancelled or gets another script, and then follows that.
    Linger,
    /// Hears of a cancellation, and goes on.
    Hang,
    /// Drops all registrations, lingers, and registers itself for every 30 minutes.
    RegisterAnew,
    /// Sends a notification with the buttons "Save" (background) and "Open" (foreground).
    Notify,
};

/// The real agent on private buses and under a moved clock, between stand-ins for the two other programs. The user is
/// already set up.
class AgentFixture : public testing::Test {
protected:
    AgentFixture();

    /// Makes the agent run this shell command in place of the stand-in for solvane-task.
    static void InstallTask(const QString& command);

    /// The entry point is the name up to its "_".
    static void Register(const QString& name, Platform::RunTrigger trigger, Platform::RunConditions conditions = {});
    static void RegisterEvery(const QString& name, std::chrono::minutes period,
                              Platform::RunConditions conditions = {});
    static void Direct(const QString& name, Script script);
    static QString Program(const QString& name);

    void StartAgent();
    void StopAgent();

    /// Lets the agent act on all that has happened so far, until only that many runs are left, and gives the new lines
    /// of the stand-ins' journal: each start with its arguments, and each "<name> cancelled: <reason>".
    QStringList Happenings(int runsLeft = 0);
    /// Waits for the next line of the journal.
    QString NextHappening();
    /// Returns once the agent has received what the services have sent so far.
    void DeliverBusMessages();

    PrivateBus m_systemBus{QDBusConnection::SystemBus};
    std::optional<PrivateBus> m_sessionBus{QDBusConnection::SessionBus};
    MovedClock& m_clock = MovedClock::Install();
    std::optional<ChildProcess> m_agent;

private:
    void AwaitReview();
    int CountRuns() const;

    qsizetype m_linesTaken = 0;
};

} // namespace Orvinel::SolvaneApp::Testing
