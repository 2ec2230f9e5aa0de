/*
 * Checks the agent as a go-between for notifications: it sends them in place of short-lived tasks
 * and turns a pressed button into a task run or a start of the window program. A test notification
 * server receives what is sent and plays the user's clicks, whose effects are read from the
 * journal.
 */
#include "platform/notifications/NotificationRelay.h"
#include "platform/notifications/Notifications.h"
#include "tests/agent/AgentFixture.h"
#include "tests/support/TestNotifications.h"

#include <QDBusConnectionInterface>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

class AgentNotification : public AgentFixture {
protected:
    /// Returns once the task that sent it has exited.
    uint ShowFromTask(const TestNotifications& server)
    {
        Direct("Sync", Script::Notify);
        // Runs as a child of the test and not of the agent, so it is no run that CountRuns would
        // see.
        ChildProcess task(Program("solvane-task"), {"Sync"});
        EXPECT_EQ(task.WaitForExit(), 0);
        EXPECT_EQ(NextHappening(), "Sync");
        // The server has to be a new one, since exactly one notification is expected on it.
        EXPECT_THAT(server.Received(), SizeIs(1));
        return server.Received().at(0).Id;
    }
};

TEST_F(AgentNotification, ButtonsWorkAfterTheTaskHasExitedOnEachNewServer)
{
    Register("Toast", {Kind::NotificationAction});
    StartAgent();

    // The server is destroyed at the end of each turn, so in the second the agent must listen to a
    // server that appeared later.
    for (int life = 0; life < 2; ++life) {
        const TestNotifications server;
        const uint id = ShowFromTask(server);

        server.Invoke(id, "bing-save");
        server.Invoke(id, "bing-save");
        EXPECT_THAT(Happenings(), ElementsAre("Toast bing-save", "Toast bing-save"));
        // The argument has a blank, a semicolon and a variable in it. It must arrive as a single
        // argument with nothing expanded, so no shell may interpret it on the way.
        server.Invoke(id, "app-updates; $HOME");
        EXPECT_EQ(NextHappening(), "window with 1 argument: --toast=app-updates; $HOME");
        // "default" is the action of a click on the notification itself, and it leads to the
        // LaunchArgument.
        server.Invoke(id, "default");
        EXPECT_EQ(NextHappening(), "window with 1 argument: --toast=daily-bing");
    }
}

TEST_F(AgentNotification, TheAgentIsTheSenderAndWithoutOneTheTaskIs)
{
    const TestNotifications server;
    ChildProcess monitor("dbus-monitor", {"--profile", "member=Notify"});
    // The monitor loses its own bus name when it begins to listen, so from this line on it misses
    // no call.
    ASSERT_TRUE(monitor.WaitForOutput("NameLost"));
    const auto senderOf = [&](int index) {
        const auto calls = [&] { return monitor.Output().split('\n').filter("\tNotify"); };
        // The profile format separates its columns with tabs, and the one with index 3 is the
        // sender.
        return Eventually([&] { return calls().size() > index; }) ? calls()[index].section('\t', 3, 3) : QString();
    };
    const auto bus = QDBusConnection::sessionBus();

    Notifications::Send({.Title = "Alone"});
    EXPECT_EQ(senderOf(0), bus.baseService());

    StartAgent();
    Notifications::Send({.Title = "Relayed"});
    EXPECT_EQ(senderOf(1), bus.interface()->serviceOwner(NotificationRelay::Name).value());
    EXPECT_THAT(server.Received(), SizeIs(2));
}

TEST_F(AgentNotification, AFailureReachesTheSenderAndSparesTheAgent)
{
    StartAgent();

    // The agent is the one that finds no server, but the exception has to come out of Send in this
    // process.
    EXPECT_THAT([] { Notifications::Send({.Title = "No server"}); },
                ThrowsMessage<Exception>(HasSubstr("cannot be shown")));

    const TestNotifications server;
    ShowFromTask(server);
    EXPECT_TRUE(m_agent->IsRunning());
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
