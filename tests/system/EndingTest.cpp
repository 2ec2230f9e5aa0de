#include "platform/system/Package.h"
#include "tests/support/Testing.h"
#include "tests/system/SystemFixture.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <csignal>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;

const QString Sync = "PicturesSyncBackgroundTask";

/// Each program is probed for how it leaves. An orderly end has ended all of the program's own work before the
/// process leaves: no exit handler runs, where a thread still ending would race the statics' destructors and
/// OpenSSL's cleanup, and only the idle connection threads of Qt D-Bus and GLib may be left beside the leaving one.
class Ending : public SystemFixture {
protected:
    Ending()
    {
        qputenv("LD_PRELOAD",
                Format("{0} {1}", qEnvironmentVariable("LD_PRELOAD"), QString(SOLVANE_EXIT_PROBE)).toUtf8());
        qputenv("SOLVANE_EXIT_PROBE", m_probe.toUtf8());
        m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    }

    /// That the program ended with the code, in order, and forgets its probe for the next.
    void ExpectOrderlyEnd(ChildProcess& process, const QString& program, int exitCode, const QString& what)
    {
        EXPECT_EQ(process.WaitForExit(), exitCode) << qPrintable(what) << ": " << qPrintable(process.Errors());
        const Platform::File probe(m_probe + '.' + program);
        const QString probed = probe.Exists() ? QString::fromUtf8(probe.ReadAll()) : QString();
        EXPECT_THAT(probed.toStdString(), testing::MatchesRegex("left beside ((QDBusConnection|gmain|gdbus),)*\n"))
            << qPrintable(what);
        EXPECT_FALSE(process.Errors().contains("did not end in time")) << qPrintable(what);
        if (probe.Exists())
            probe.Delete();
    }

    /// Starts the window, and returns once it is in its event loop, which answers on the bus only then.
    static void OpenWindow(std::optional<ChildProcess>& window)
    {
        window.emplace(SOLVANE_WINDOW);
        const auto bus = QDBusConnection::sessionBus();
        EXPECT_TRUE(Eventually([&] { return bus.interface()->isServiceRegistered(Platform::Package::ApplicationId); }))
            << qPrintable(window->Errors());
        bus.call(QDBusMessage::createMethodCall(Platform::Package::ApplicationId, "/",
                                                "org.freedesktop.DBus.Introspectable", "Introspect"));
    }

    const QString m_probe = Home().FileNamed("probe").Path();
};

TEST_F(Ending, ATaskEndsInOrderWhenItsRunFinishesOrIsCancelledWithOrWithoutABus)
{
    ChildProcess finished(SOLVANE_TASK, {Sync});
    ExpectOrderlyEnd(finished, "solvane-task", 0, "a finished run");
    EXPECT_EQ(finished.Output(), Sync + ": Succeeded\n");
    EXPECT_EQ(Background(), Bing());

    m_clock.Advance(24h + 16min);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    ChildProcess withoutBus(SOLVANE_TASK, {Sync});
    ExpectOrderlyEnd(withoutBus, "solvane-task", 0, "a run without a session bus");
    EXPECT_EQ(withoutBus.Output(), Sync + ": Succeeded\n");
    EXPECT_EQ(Background(), Bing());

    // The next day's picture is held back by the server, so the run is mid-way when it is cancelled.
    m_clock.Advance(24h + 16min);
    m_services.Server().Route(PictureServices::BingPicturePath, TestResponse{.Sent = Delivery::Held});
    m_services.Server().ClearRequests();
    ChildProcess cancelled(SOLVANE_TASK, {Sync});
    ASSERT_TRUE(Eventually([&] { return !m_services.Server().Requests(PictureServices::BingPicturePath).empty(); }));
    cancelled.Signal(SIGTERM);
    ExpectOrderlyEnd(cancelled, "solvane-task", 1, "a cancelled run");
    EXPECT_EQ(cancelled.Output(), Sync + ": Cancelled\n");
    EXPECT_EQ(Background(), Bing(1)) << "The picture of the day before stays.";
}

TEST_F(Ending, ARunThatUsesNoBusStartsNoBusThreadOnItsWayOut)
{
    // The first run migrates the new profile and says so on the bus; the next has nothing to say there.
    ChildProcess first(SOLVANE_TASK, {"SlideshowBackgroundTask"});
    ASSERT_EQ(first.WaitForExit(), 0) << qPrintable(first.Errors());
    Platform::File(m_probe + ".solvane-task").Delete();

    // Qt D-Bus's thread, started as the application ends, would race its destruction.
    ChildProcess next(SOLVANE_TASK, {"SlideshowBackgroundTask"});
    EXPECT_EQ(next.WaitForExit(), 0) << qPrintable(next.Errors());
    const QString probed = QString::fromUtf8(Platform::File(m_probe + ".solvane-task").ReadAll());
    EXPECT_THAT(probed.toStdString(), testing::MatchesRegex("left beside ((gmain|gdbus),)*\n"))
        << qPrintable(next.Errors());
}

TEST_F(Ending, TheAgentEndsInOrderAtSigtermAndWhenItsSessionBusGoes)
{
    StartAgent();
    m_agent->Signal(SIGTERM);
    ExpectOrderlyEnd(*m_agent, "solvane-agent", 0, "SIGTERM");

    StartAgent();
    m_sessionBus.reset();
    ExpectOrderlyEnd(*m_agent, "solvane-agent", 0, "the session bus going away");
}

TEST_F(Ending, TheWindowEndsInOrderAtLogoutAndWhenItsSessionBusGoes)
{
    // The window would start an agent of its own beside itself, which would outlive the test.
    StartAgent();
    std::optional<ChildProcess> window;
    OpenWindow(window);
    window->Signal(SIGTERM);
    ExpectOrderlyEnd(*window, "solvane", 0, "SIGTERM");
    const Platform::SettingsSection state = Settings::PageStateSettings().LocalSection();
    EXPECT_TRUE(state.Contains("ShellPageSelectedSettings")) << "What the window stored is kept.";

    OpenWindow(window);
    m_sessionBus.reset();
    ExpectOrderlyEnd(*window, "solvane", 0, "the session bus going away");
    ExpectOrderlyEnd(*m_agent, "solvane-agent", 0, "the agent, at the session bus going away");
}

TEST_F(Ending, TheWindowEndsInOrderWhenItIsQuit)
{
    // Quitting takes keys, which only a real display gives.
    ChildProcess display("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
    ASSERT_TRUE(display.WaitForOutput("\n")) << qPrintable(display.Errors());
    qputenv("DISPLAY", ':' + display.Output().trimmed().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QUICK_BACKEND", "software");
    const auto xdotool = [](const QStringList& arguments) {
        ChildProcess tool("xdotool", arguments);
        tool.WaitForExit();
        return tool.Output().trimmed();
    };

    StartAgent();
    std::optional<ChildProcess> window;
    OpenWindow(window);
    QString windowId;
    ASSERT_TRUE(Eventually([&] {
        windowId = xdotool({"search", "--onlyvisible", "--pid", ToText(window->Id())}).section('\n', 0, 0);
        return !windowId.isEmpty();
    }));
    xdotool({"windowfocus", "--sync", windowId, "key", "ctrl+q"});
    ExpectOrderlyEnd(*window, "solvane", 0, "quitting");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
