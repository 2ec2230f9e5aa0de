/*
 * Checks how events of the session, the screen saver and the network start runs, and how
 * conditions hold them back or cancel them. Mock services on the private buses play these events,
 * and Happenings then shows which registrations ran. Many cases register several triggers for one
 * task, to see that a single occasion gives a single run.
 */
#include "tests/agent/AgentFixture.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/TestSession.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr RunConditions Online{.InternetAvailable = true};

// Mocks a screen saver under the given name, which serves as both bus name and interface, so one
// class covers the GNOME and the freedesktop variant.
class ScreenSaver : public MockService {
public:
    explicit ScreenSaver(const QString& name)
        : MockService(QDBusConnection::SessionBus, name, {name, "/ScreenSaver", name})
    {
    }

    void SetActive(bool isActive) const
    {
        Call("/ScreenSaver", MockInterface, "EmitSignal", {"", "ActiveChanged", "b", QVariantList{isActive}});
    }
};

class SystemTrigger : public AgentFixture {
protected:
    // For "Slideshow" this gives an hourly "Slideshow" and three event registrations such as
    // "Slideshow_UserPresent". The part before "_" is their common entry point, which makes them
    // triggers of one task.
    static void RegisterAllTriggers(const QString& task, RunConditions conditions = {})
    {
        RegisterEvery(task, 60min, conditions);
        for (const Kind kind : {Kind::SessionConnected, Kind::UserPresent, Kind::InternetAvailable})
            Register(task + '_' + ToText(kind), {kind}, conditions);
    }
};

TEST_F(SystemTrigger, LoginIsOneRunThoughTheTimeIsDueAsWell)
{
    RegisterAllTriggers("Slideshow");
    // Makes the hourly trigger overdue by the time of the login. The login's run must cover both.
    m_clock.Advance(48h);
    StartAgent();
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow_SessionConnected"));

    // The login has already happened when these are registered, so it must not count for them.
    RegisterAllTriggers("Late");
    EXPECT_THAT(Happenings(), IsEmpty());
}

TEST_F(SystemTrigger, AnUnlockIsOneRunHoweverManyReportIt)
{
    const TestSession session;
    const ScreenSaver saver("org.gnome.ScreenSaver");
    Register("Slideshow_UserPresent", {Kind::UserPresent});
    StartAgent();

    for (int round = 0; round < 2; ++round) {
        session.Lock();
        saver.SetActive(true);
        EXPECT_THAT(Happenings(), IsEmpty());
        // The screen saver reports the unlock first and gets the run; the session's own report of
        // the same unlock must then add none. The second round shows that a new lock makes the
        // next unlock count again.
        saver.SetActive(false);
        EXPECT_THAT(Happenings(), ElementsAre("Slideshow_UserPresent"));
        session.Unlock();
        EXPECT_THAT(Happenings(), IsEmpty());
    }
}

TEST_F(SystemTrigger, AnotherSessionDoesNotCount)
{
    const TestSession session;
    // Adds a session "7" of another user, which the object path below refers to.
    session.Call(TestSession::ManagerPath, MockService::MockInterface, "AddSession", {"7", "seat0", 7U, "guest", true});
    Register("Slideshow_UserPresent", {Kind::UserPresent});
    StartAgent();

    const QString other = "/org/freedesktop/login1/session/7";
    session.Call(other, TestSession::Interface, "Unlock");
    session.Call(other, TestSession::Interface, "SetLockedHint", {false});
    session.SetProperty(other, TestSession::Interface, "State", "closing");

    // An empty result also shows that the agent is still alive, since it had to run the probe.
    EXPECT_THAT(Happenings(), IsEmpty());
}

TEST_F(SystemTrigger, WakingIsAReturnUnlessTheScreenIsStillLocked)
{
    const TestSession session;
    RegisterEvery("Slideshow", 60min);
    Register("Slideshow_UserPresent", {Kind::UserPresent});
    StartAgent();

    session.Sleep();
    // The agent must know of the sleep before the clock jumps, or it could take the nine hours for
    // time spent awake.
    DeliverBusMessages();
    m_clock.Advance(9h);
    session.Wake();
    // The hourly trigger is overdue too, but the return covers it.
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow_UserPresent"));

    session.Lock();
    session.Sleep();
    DeliverBusMessages();
    m_clock.Advance(9h);
    session.Wake();
    // Behind a locked screen nobody has returned, so the overdue hourly trigger runs under its own
    // name and the unlock gets a run of its own.
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));
    session.Unlock();
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow_UserPresent"));
}

TEST_F(SystemTrigger, WakingBeforeTheNetworkIsOneCatchUpWhenItComes)
{
    const TestSession session;
    const MockNetwork network(Offline);
    RegisterAllTriggers("Sync", Online);
    StartAgent();

    session.Sleep();
    m_clock.Advance(30h);
    session.Wake();
    // Constrained access is a connection, but it does not meet the condition InternetAvailable.
    network.Set({.level = Connectivity::ConstrainedInternetAccess});
    EXPECT_THAT(Happenings(), IsEmpty());

    network.Set({});
    // Which of the event triggers gets the run is left open; it just must not be the timed one,
    // whose name has no "_".
    EXPECT_THAT(NextHappening().toStdString(), StartsWith("Sync_"));
    // A change in cost while the connection stays is no new arrival of the Internet.
    network.Set({.metered = true});
    EXPECT_THAT(Happenings(), IsEmpty());
}

TEST_F(SystemTrigger, ATriggerWaitsUntilAllItsConditionsHoldTogether)
{
    const TestSession session;
    const MockNetwork network(Offline);
    session.Lock();
    // Due after 72 hours. At 100 hours both conditions are missing, then the network comes, and
    // only the unlock completes them.
    RegisterEvery("Updates", 72h, {.InternetAvailable = true, .UserPresent = true});
    Register("Removed", {Kind::SessionConnected}, Online);
    StartAgent();

    // This trigger is already waiting for the network. Once unregistered, it must not run when the
    // network comes.
    TaskRegistrations::Unregister("Removed");
    m_clock.Advance(100h);
    EXPECT_THAT(Happenings(), IsEmpty());
    network.Set({});
    EXPECT_THAT(Happenings(), IsEmpty());
    session.Unlock();
    EXPECT_THAT(Happenings(), ElementsAre("Updates"));
}

TEST_F(SystemTrigger, ATriggerDuringItsTasksRunWaitsForTheEnd)
{
    const TestSession session;
    RegisterAllTriggers("Slideshow");
    Direct("Slideshow_SessionConnected", Script::Linger);
    StartAgent();
    ASSERT_EQ(NextHappening(), "Slideshow_SessionConnected");

    // Three unlocks during one run are remembered as one, so a single run follows.
    for (int round = 0; round < 3; ++round) {
        session.Lock();
        session.Unlock();
    }
    EXPECT_THAT(Happenings(1), IsEmpty());

    Direct("Slideshow_SessionConnected", Script::Succeed);
    EXPECT_EQ(NextHappening(), "Slideshow_UserPresent");
    EXPECT_THAT(Happenings(), IsEmpty());
}

TEST_F(SystemTrigger, LosingTheInternetCancelsOnlyTheRunsThatAskedForIt)
{
    const MockNetwork network;
    Register("Sync", {Kind::SessionConnected}, Online);
    Register("Slideshow", {Kind::SessionConnected});
    Direct("Sync", Script::Linger);
    Direct("Slideshow", Script::Linger);
    StartAgent();
    // Both start at the login in no promised order.
    ASSERT_THAT((QStringList{NextHappening(), NextHappening()}), UnorderedElementsAre("Slideshow", "Sync"));

    network.Set(Offline);

    // The 1 stands for "Slideshow", which asked for no Internet and must still be running.
    EXPECT_THAT(Happenings(1), ElementsAre("Sync cancelled: ConditionLoss"));
}

TEST_F(SystemTrigger, ServicesMayStartLateAndRestart)
{
    Register("Slideshow_UserPresent", {Kind::UserPresent});
    Register("Sync_InternetAvailable", {Kind::InternetAvailable});
    StartAgent();

    for (int life = 0; life < 2; ++life) {
        // The three services appear after the agent's start and vanish at the end of each turn, so
        // the agent has to find them twice.
        const TestSession session;
        const ScreenSaver saver("org.freedesktop.ScreenSaver");
        const MockNetwork network(Offline);
        // The mock passes through other states as it starts.
        Happenings();

        session.Lock();
        session.Unlock();
        EXPECT_THAT(Happenings(), ElementsAre("Slideshow_UserPresent"));
        // The session was unlocked before this began, so it is a second, separate return with its
        // own run.
        saver.SetActive(true);
        saver.SetActive(false);
        EXPECT_THAT(Happenings(), ElementsAre("Slideshow_UserPresent"));
        network.Set({});
        EXPECT_EQ(NextHappening(), "Sync_InternetAvailable");

        // logind goes without ever telling of the waking.
        session.Sleep();
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
