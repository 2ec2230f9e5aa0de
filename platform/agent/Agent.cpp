/*
 * Runs the user's background agent: takes a lock, builds an Agent and stays in Qt's event loop
 * until something asks it to quit. The Agent turns changes of network, session, notifications and
 * registrations into calls on one scheduler, which either fire a trigger or ask for a review. The
 * scheduler reads the circumstances back through a callback, so the Agent's state must be current
 * before such a call.
 */
#include "platform/agent/Agent.h"

#include "platform/agent/RoamingWatch.h"
#include "platform/agent/RunScheduler.h"
#include "platform/agent/SessionMonitor.h"
#include "platform/background/AgentAccess.h"
#include "platform/background/RegistrationStore.h"
#include "platform/base/Async.h"
#include "platform/network/Network.h"
#include "platform/notifications/NotificationListener.h"
#include "platform/notifications/NotificationRelay.h"
#include "platform/storage/FileLock.h"
#include "platform/system/Launcher.h"
#include "platform/system/Package.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>

using namespace std::chrono_literals;

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// Long enough for somebody who only asks whether the lock is held, and for the last session's agent to leave.
constexpr auto LockPatience = 2s;

bool IsOnline()
{
    // No profile counts as offline, and so do local and constrained access.
    const auto profile = Network::InternetProfile();
    return profile && profile->Level == Connectivity::InternetAccess;
}

/// Connects the machine's events to the dispatcher.
class Agent {
public:
    Agent();

private:
    void WatchRegistrations();
    void OnNetworkChanged();
    void OnNotificationAction(const NotificationAction& action);
    void Stop(Cancellation::Reason reason);

    Cancellation m_cancellation{[this](Cancellation::Reason reason) { Stop(reason); }};
    NotificationRelay m_relay;
    NotificationListener m_listener;
    SessionMonitor m_session;
    QFileSystemWatcher m_changes;
    RoamingWatch m_roaming;
    bool m_isOnline = false;
    // The callback reads the members when it is called, not when the scheduler is built.
    RunScheduler m_dispatcher{[this] {
        return RunScheduler::Circumstances{
            .Met = {.InternetAvailable = m_isOnline, .UserPresent = !m_session.IsLocked()},
            .IsAsleep = m_session.IsAsleep(),
        };
    }};
    // Declared last and so destroyed first: the subscribed handlers use the members above.
    std::vector<Subscription> m_subscriptions;
};

Agent::Agent()
{
    m_subscriptions = {
        Network::WatchStatus([this] { OnNetworkChanged(); }),
        m_session.UserReturned.Subscribe([this] { m_dispatcher.Fire(RunTrigger::Kind::UserPresent); }),
        m_session.Resumed.Subscribe([this] { m_dispatcher.Review(); }),
        m_session.Ended.Subscribe([this] { Stop(Cancellation::Reason::LoggingOff); }),
        m_listener.Invoked.Subscribe([this](const auto&, const auto& action) { OnNotificationAction(action); }),
    };
    QObject::connect(&m_changes, &QFileSystemWatcher::fileChanged, [this] {
        WatchRegistrations();
        m_dispatcher.Review();
    });
    WatchRegistrations();
    // Set before Start, or the scheduler could begin with the initial false while the machine is
    // online.
    m_isOnline = IsOnline();
    m_dispatcher.Start();
}

// The watch ends when somebody deletes the file.
void Agent::WatchRegistrations()
{
    // QFileSystemWatcher drops a deleted file from its list, so an empty list means that the watch
    // must be set up again. After a mere edit the path is still listed.
    if (!m_changes.files().isEmpty())
        return;
    try {
        // Comes before addPath, which fails for a file that does not exist.
        RegistrationStore::AnnounceChange();
        if (!m_changes.addPath(RegistrationStore::ChangeStamp().Path()))
            PrintError("Cannot watch the registrations. A new schedule takes effect only after the next run.");
    } catch (const FileSystemException& error) {
        PrintFailure(error);
    }
}

void Agent::OnNetworkChanged()
{
    // Stores the new state and yields the old one, so only the step from offline to online fires
    // the trigger. Online to online, or a lost connection, leads to a review.
    const bool wasOnline = std::exchange(m_isOnline, IsOnline());
    if (m_isOnline && !wasOnline)
        m_dispatcher.Fire(RunTrigger::Kind::InternetAvailable);
    else
        m_dispatcher.Review();
}

void Agent::OnNotificationAction(const NotificationAction& action)
{
    if (action.Activation == NotificationAction::Kind::Background)
        m_dispatcher.FireNotificationAction(action.Argument);
    else
        LaunchDetached(Package::ProgramPath("solvane"), {"--toast=" + action.Argument});
}

void Agent::Stop(Cancellation::Reason reason)
{
    // The scheduler receives quit as a callback; the event loop is not ended here.
    m_dispatcher.Stop(reason, QCoreApplication::quit);
}

} // namespace

int RunAgent()
{
    try {
        // Blocks until the lock is acquired or the patience runs out. Declared before the agent,
        // the lock outlives it.
        const auto lock = WaitFor(FileLock::AcquireAsync(AgentAccess::AgentLock, LockPatience));
        if (!lock) {
            PrintError("An agent is already running for this user.");
            return 0;
        }
        // These were good for one window at the time of the agent's own launch, not for those that it opens.
        qunsetenv("DESKTOP_STARTUP_ID");
        qunsetenv("XDG_ACTIVATION_TOKEN");

        Agent agent;
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        PrintFailure(error);
        return 1;
    }
}

} // namespace Orvinel::SolvaneApp::Platform
