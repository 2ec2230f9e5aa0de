/*
 * Tests what happens when the program starts, at two levels. The Start tests prepare stored data,
 * open a TestWindow in this process and look at settings, events and the desktop. The Program
 * tests run the real executable as a child process and judge it by its exit code, its error
 * output, the settings it stores and the requests it hands over the bus. What a start is to find,
 * such as a data version, an environment variable or a private bus, has to be in place before the
 * window or child is created.
 */
#include "data/migration/DataMigrationEngine.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "platform/background/Autostart.h"
#include "platform/background/TaskRegistrations.h"
#include "platform/gui/WindowActivation.h"
#include "platform/settings/Database.h"
#include "platform/settings/SettingsChanged.h"
#include "platform/settings/StoredData.h"
#include "platform/system/Package.h"
#include "tests/app/ProbePages.h"
#include "tests/app/TestWindow.h"
#include "tests/data/StoredRows.h"
#include "tests/data/StoredValues.h"
#include "tests/support/GrantedAgentAccess.h"
#include "tests/support/PictureServices.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestDesktop.h"

#include <QDBusMessage>

namespace Orvinel::SolvaneApp::Testing {

namespace {

using namespace Data;
using namespace Platform;
using testing::ElementsAre;

// These are built before the test body runs, so a window opened there already finds the probe
// pages and the test desktop.
class Start : public testing::Test {
protected:
    const ProbePages m_pages;
    const GrantedAgentAccess m_access;
    const TestDesktop m_desktop;
};

TEST_F(Start, ANewDisplayIsStoredAndAnnouncedOnce)
{
    // With the current version stored, the start has no data to migrate, and the test sees the
    // display check alone.
    StoredData::SetVersion(DataMigrationEngine::CurrentVersion);
    Settings::GeneralSettings().SetDisplaySize({1366, 768});
    QList<QSize> announced;
    const Subscription subscription =
        SettingsEvents::DisplaySizeChanged.Subscribe([&](QSize size) { announced << size; });

    // Each temporary window is gone at the end of its statement, so the second is a fresh start.
    // The first finds 1366x768 stored on a 1920x1080 display and announces the change; the second
    // finds the sizes equal and stays silent.
    TestWindow().Settle();
    TestWindow().Settle();
    EXPECT_THAT(announced, ElementsAre(QSize(1920, 1080)));
    EXPECT_EQ(Settings::GeneralSettings().DisplaySize(), QSize(1920, 1080));

    // The display size is right by now, but a Spotlight picture size that does not fit it is
    // enough for another announcement, which brings the count from one to two.
    Settings::WinSpotlightSettings().SetOptimalPictureSize({640, 480});
    TestWindow().Settle();
    EXPECT_EQ(announced.size(), 2);
}

TEST_F(Start, ADisplaySizeThatCannotBeStoredIsExplainedAndTheWindowOpens)
{
    StoredData::SetVersion(DataMigrationEngine::CurrentVersion);
    Settings::GeneralSettings().SetDisplaySize({1366, 768});
    // The trigger comes after the old size is stored, because it refuses any later insert under
    // this key. Other settings can still be written.
    Database::Settings().Run("CREATE TRIGGER refuse BEFORE INSERT ON setting WHEN new.key = 'DisplaySize'"
                             " BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    const TestWindow window;
    EXPECT_TRUE(window.Text("Message").contains("disk full"));
}

TEST_F(Start, ASlideshowGetsItsFirstPictureAndItsTaskEvenWhenTheWindowClosesAtOnce)
{
    const Landscape& landscape = Landscape::All().front();
    ASSERT_TRUE(landscape.Draw({640, 360}).save(MakeFolder("Pictures").FileNamed("lake.jpg").Path()));
    StoredData::SetVersion(DataMigrationEngine::CurrentVersion);
    Settings::BackgroundSettings().Set(TargetRows::Source, PictureSourceOption::Slideshow);

    // The window is destroyed at once and nothing below waits, so the picture and the task must be
    // there by the time the destructor returns.
    static_cast<void>(TestWindow());

    EXPECT_EQ(PictureServices::Shown(m_desktop.Background()), landscape.Name);
    EXPECT_TRUE(TaskRegistrations::IsRegistered("SlideshowBackgroundTask"));
}

TEST_F(Start, ATasksMessageRefreshesThePreviewsAndAnyOtherChangeSyncs)
{
    PictureServices services;
    StoredData::SetVersion(DataMigrationEngine::CurrentVersion);
    const TestWindow window;
    // The start may refresh previews itself. Settling before the subscription keeps that out of
    // the count.
    window.Settle();
    auto& general = Settings::GeneralSettings();
    Settings::BackgroundSettings().Set(TargetRows::Source, PictureSourceOption::Bing);
    int refreshes = 0;
    const Subscription subscription = SettingsEvents::PicturePreviewChanging.Subscribe([&](bool) { ++refreshes; });

    // The odd capitals show that the message is recognized whatever its case. The second message
    // must not refresh, so the count ends at one.
    for (const char* message : {"refreshPREVIEW", "something else"}) {
        general.SetMessageFromTask(message);
        // The emptied message is the sign that the window has taken it. Without this wait the
        // second message could overwrite the first.
        ASSERT_TRUE(Eventually([&] { return general.MessageFromTask().isEmpty(); }));
        window.Settle();
    }
    EXPECT_EQ(refreshes, 1);
    // Neither message may set the wallpaper, though a source is chosen.
    EXPECT_FALSE(m_desktop.Background());

    // A change that carries no message is what leads to a sync, and the wallpaper appears.
    StoredData::SignalSettingsChanged();
    EXPECT_TRUE(Eventually([&] { return m_desktop.Background().has_value(); }));
}

TEST_F(Start, AFailedMigrationIsExplainedAndEndsTheProgram)
{
    StoredData::SetVersion(26);
    // One step renames the first key, and a later one fails on the record.
    const StoredValues old{{"local/BackgroundSettings/SlideshowLastPicture", "last"},
                           {"local/LockscreenSettings/CurrentImage", SettingRecord{{"PictureType", "one"}}}};
    Store(old);
    // Every start stores these before the data is looked at: a pre-release's privacy mode, and the theme it reads.
    Store({{"local/GeneralSettings/PrivacyMode", 2}, {"local/GeneralSettings/ApplicationTheme", 500}});
    // Taken after both stores, so that the comparison at the end covers every row the start could
    // have touched.
    const QStringList before = StoredRows();

    // The start carries a notification's request, yet the failed migration must win: no page gets
    // a call.
    const TestWindow window(Activation{Activation::Kind::Notification, "daily-bing"});
    EXPECT_EQ(window.Text("DialogTitle"), "Solvane cannot start");
    EXPECT_EQ(window.Text("Message"),
              "Your settings could not be brought up to date for this version.\n\nSolvane has left "
              "them as they were. Started from a terminal, it says which step failed, and why.");
    EXPECT_TRUE(window.Has("SplashScreenPanel"));
    window.Click("Close");

    // The exit code is 1 although the user closed the dialog in the ordinary way, so a caller can
    // see the failure.
    EXPECT_EQ(WaitFor(window.Application().WaitUntilClosedAsync()), 1);
    EXPECT_THAT(ProbePages::TakeCalls(), testing::IsEmpty());
    // The version stays at 26 along with the rows, so even the steps that succeeded before the
    // failing one leave no trace.
    EXPECT_EQ(StoredData::Version(), 26U);
    EXPECT_THAT(StoredRows(), testing::ContainerEq(before));
}

/// The real program, which finds an agent running and so starts none.
class Program : public testing::Test {
protected:
    // The page is chosen in another process, so the test polls the stored state, where the page
    // key is kept as a 32-bit integer.
    static bool Selects(Core::PageKey page)
    {
        const SettingsSection state = Settings::PageStateSettings().LocalSection();
        return Eventually([&] { return state.Get("ShellPageSelectedSettings") == static_cast<int32_t>(page); });
    }

    const GrantedAgentAccess m_access;
};

TEST_F(Program, OpensItsPageAndSeesToTheAgentsAutostart)
{
    const ChildProcess first(SOLVANE_WINDOW, {"m_network"});
    EXPECT_TRUE(Selects(Core::PageKey::Network));
    const File entry = Home().FolderNamed(".config").FolderNamed("autostart").FileNamed(Autostart::EntryName);
    EXPECT_TRUE(Eventually([&] { return entry.Exists(); }));

    // The first window still holds its claim, but without a session bus the request cannot be
    // handed over. The second start therefore fails with 1 instead of ending with 0.
    ChildProcess second(SOLVANE_WINDOW);
    EXPECT_EQ(second.WaitForExit(), 1) << "There is no bus to reach the first by.";
    EXPECT_TRUE(second.Errors().contains("open already"));
    EXPECT_TRUE(first.IsRunning());
}

TEST_F(Program, ASecondStartHandsItsRequestToTheFirstAndEnds)
{
    // The bus has to be there before the claim below, and the children inherit it.
    const PrivateBus bus(QDBusConnection::SessionBus);
    SingleInstance first;
    // The test itself plays the first instance, which makes each child below a second start.
    ASSERT_EQ(first.Claim({}), SingleInstance::Outcome::First);
    Activation received;
    const Subscription subscription = first.Activated.Subscribe([&](const Activation& next) { received = next; });
    qputenv("XDG_ACTIVATION_TOKEN", "token");

    // A page name and a link arrive whole, while "--toast=daily-bing" arrives as "daily-bing" with
    // the option cut off.
    const std::tuple<const char*, Activation::Kind, const char*> starts[] = {
        {"m_bing", Activation::Kind::Launch, "m_bing"},
        {"--toast=daily-bing", Activation::Kind::Notification, "daily-bing"},
        {"solvane://support?id=1", Activation::Kind::Protocol, "solvane://support?id=1"},
    };
    for (const auto& [commandLine, kind, argument] : starts) {
        EXPECT_EQ(ChildProcess(SOLVANE_WINDOW, {commandLine}).WaitForExit(), 0);
        // Nothing waits between the child's exit and these checks, so the request must have
        // arrived by the time WaitForExit returns.
        EXPECT_EQ(received.Type, kind);
        EXPECT_EQ(received.Argument, argument);
        EXPECT_EQ(received.Token, "token");
    }
}

TEST_F(Program, HandsOnTheDesktopsPermissionUnderEitherName)
{
    const PrivateBus bus(QDBusConnection::SessionBus);
    SingleInstance first;
    ASSERT_EQ(first.Claim({}), SingleInstance::Outcome::First);
    Activation received;
    const Subscription subscription = first.Activated.Subscribe([&](const Activation& next) { received = next; });

    // A launcher on Wayland sets the first, one on X11 or an older one the second.
    const std::tuple<const char*, const char*, const char*> environments[] = {
        {"wayland-token", "", "wayland-token"},
        {"", "launcher-1234-host-solvane-0_TIME5678", "launcher-1234-host-solvane-0_TIME5678"},
        {"wayland-token", "startup-id", "wayland-token"},
        {"", "", ""},
    };
    // An empty variable counts as none, so the second row falls back to the startup id. Where both
    // are set, as in the third row, the activation token wins.
    for (const auto& [token, startupId, handed] : environments) {
        qputenv("XDG_ACTIVATION_TOKEN", token);
        qputenv("DESKTOP_STARTUP_ID", startupId);
        // Cleared each time, or the token of the round before could pass for this one.
        received = {};
        EXPECT_EQ(ChildProcess(SOLVANE_WINDOW).WaitForExit(), 0);
        EXPECT_EQ(received.Token, handed) << token << " " << startupId;
    }

    // The desktop's own start, over the bus: GNOME 43 names the token only as the startup id.
    const std::tuple<QVariantMap, const char*> platformData[] = {
        {{{"desktop-startup-id", "gnome-token"}}, "gnome-token"},
        {{{"activation-token", "token"}, {"desktop-startup-id", "token"}}, "token"},
        {{}, ""},
    };
    for (const auto& [data, handed] : platformData) {
        received = {};
        auto call = QDBusMessage::createMethodCall(Package::ApplicationId, "/org/orvinel/Solvane",
                                                   "org.freedesktop.Application", "Activate");
        call << data;
        EXPECT_EQ(QDBusConnection::sessionBus().call(call).type(), QDBusMessage::ReplyMessage);
        EXPECT_EQ(received.Token, handed);
    }
    // The time is the number after "_TIME", here 5678. An id without that part gives 0.
    EXPECT_EQ(WindowActivation::UserTimeOf("launcher-1234-host-solvane-0_TIME5678"), 5678U);
    EXPECT_EQ(WindowActivation::UserTimeOf("gnome-token"), 0U);
}

// This test does without the Program fixture, under which an agent counts as running and none
// would be started.
TEST(ProgramOnItsOwn, KeepsTheDesktopsPermissionFromTheProgramsThatItStarts)
{
    // The window starts the agent that it finds beside itself, which here writes down what it was given.
    const QString window = Home().FolderNamed("bin").FileNamed("solvane").Path();
    // The shell expands $HOME when the script runs, so the file lands in the home folder that the
    // agent was given.
    InstallFakeProgram("solvane-agent", R"(env > "$HOME/agent-environment")");
    ASSERT_TRUE(QFile::copy(SOLVANE_WINDOW, window));
    qputenv("XDG_ACTIVATION_TOKEN", "wayland-token");
    qputenv("DESKTOP_STARTUP_ID", "launcher-1234-host-solvane-0_TIME5678");

    const ChildProcess started(window);
    // The child got its copy of the environment when it started, so clearing the variables here
    // does not change what it sees.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
    const File written = Home().FileNamed("agent-environment");
    // The shell creates the file before env writes to it, so its existence alone is not enough.
    ASSERT_TRUE(Eventually([&] { return written.Exists() && written.Size() > 0; }));
    const QString environment = QString::fromUtf8(written.ReadAll());
    // Shows that an environment was really written down; otherwise the two checks for absence
    // would prove nothing.
    EXPECT_TRUE(environment.contains("HOME=")) << environment.toStdString();
    EXPECT_FALSE(environment.contains("XDG_ACTIVATION_TOKEN")) << environment.toStdString();
    EXPECT_FALSE(environment.contains("DESKTOP_STARTUP_ID")) << environment.toStdString();
}

TEST_F(Program, TheOpenWindowShowsThePageThatASecondStartNames)
{
    const PrivateBus bus(QDBusConnection::SessionBus);
    const ChildProcess first(SOLVANE_WINDOW);
    const SettingsSection state = Settings::PageStateSettings().LocalSection();
    // A stored page means that the first window is up, so the next start meets an open window and
    // not one still starting.
    ASSERT_TRUE(Eventually([&] { return state.Contains("ShellPageSelectedSettings"); }));

    EXPECT_EQ(ChildProcess(SOLVANE_WINDOW, {"m_network"}).WaitForExit(), 0);
    EXPECT_TRUE(Selects(Core::PageKey::Network));
}

TEST_F(Program, StoresTheDisplaysTruePixelsAtAFractionalScale)
{
    StoredData::SetVersion(DataMigrationEngine::CurrentVersion);
    const auto screen = MakeFile("large.json", R"({"screens": [{"name": "large", "width": 2560, "height": 1440}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.Path().toUtf8());
    // At 1.5 the display measures about 1707x960 in Qt's logical units. The stored size must be
    // the 2560x1440 of the configuration.
    qputenv("QT_SCALE_FACTOR", "1.5");

    const ChildProcess window(SOLVANE_WINDOW, {"m_network"});
    ASSERT_TRUE(Selects(Core::PageKey::Network));
    // Read without polling, so it relies on the size being stored before the page is selected.
    EXPECT_EQ(Settings::GeneralSettings().DisplaySize(), QSize(2560, 1440));
}

TEST_F(Program, SaysInOneLineThatThereIsNoDisplay)
{
    qunsetenv("QT_QPA_PLATFORM");
    ChildProcess window(SOLVANE_WINDOW);
    EXPECT_EQ(window.WaitForExit(), 1);
    // The pattern has to match the whole output, and its only line break is at the end, so a
    // second line would fail.
    EXPECT_THAT(window.Errors().toStdString(), testing::MatchesRegex("solvane: There is no display[^\n]*\n"));

    // Both options are dealt with before a display is needed. Bad usage gives 2, which keeps it
    // apart from the 1 of a failed start.
    EXPECT_EQ(ChildProcess(SOLVANE_WINDOW, {"--version"}).WaitForExit(), 0);
    EXPECT_EQ(ChildProcess(SOLVANE_WINDOW, {"--nonsense"}).WaitForExit(), 2);
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
