#include "data/settings/Settings.h"
#include "platform/background/BackgroundTasks.h"
#include "platform/notifications/NotificationRelay.h"
#include "platform/notifications/NotificationServer.h"
#include "platform/storage/KnownFolders.h"
#include "tests/desktops/HeadlessDesktop.h"
#include "tests/support/MovedClock.h"
#include "tests/support/PictureServices.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestAlbum.h"
#include "tests/support/Testing.h"

#include <QDBusConnectionInterface>
#include <QDirIterator>

#include <signal.h>

// scripts/test-desktops runs each case in a process of its own, and chooses them by the desktop that ends their name.

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Platform;

const QString Slideshow = "SlideshowBackgroundTask";
const QString Sync = "PicturesSyncBackgroundTask";

struct DesktopCase {
    const char* Name;
    void (HeadlessDesktop::*Start)();
};

const DesktopCase BareX11{"x11", &HeadlessDesktop::StartBareX11};
const DesktopCase Xfce{"xfce", &HeadlessDesktop::StartXfce};
const DesktopCase Sway{"sway", &HeadlessDesktop::StartSway};
const DesktopCase Gnome{"gnome", &HeadlessDesktop::StartGnome};
const DesktopCase Budgie{"budgie", &HeadlessDesktop::StartBudgie};
const DesktopCase Plasma{"plasma", &HeadlessDesktop::StartPlasma};
const DesktopCase Lxqt{"lxqt", &HeadlessDesktop::StartLxqt};
const DesktopCase Lxde{"lxde", &HeadlessDesktop::StartLxde};
const DesktopCase Mate{"mate", &HeadlessDesktop::StartMate};
const DesktopCase Cinnamon{"cinnamon", &HeadlessDesktop::StartCinnamon};

class RealDesktop : public testing::TestWithParam<DesktopCase> {
protected:
    RealDesktop()
    {
        // A name that means something in every language that a desktop speaks. Budgie's window manager decodes the
        // address that it is given, and then reads the result as an address again: a '%' there is decoded twice, and
        // a '#' starts a fragment. Either leaves its screen black.
        const bool decodesTwice = GetParam().Start == &HeadlessDesktop::StartBudgie;
        const QString name = decodesTwice ? R"(dä ta'"; $(id),)" : R"(dä ta'"; $(id) #%41,)";
        qputenv("XDG_DATA_HOME", MakeFolder(name).Path().toUtf8());
        Settings::GeneralSettingsContainer().SetDisplaySize(HeadlessDesktop::Size);
        (m_desktop.*GetParam().Start)();
        m_clock = &MovedClock::Install();
    }

    static void RunTask(const QString& name)
    {
        ChildProcess task(SOLVANE_TASK, {name});
        task.WaitForExit();
        EXPECT_EQ(task.Output().trimmed(), name + ": Succeeded");
        EXPECT_EQ(task.Errors(), "");
    }

    static bool RunsNoTask(qint64 agent)
    {
        return HeadlessDesktop::Run("cat", {Format("/proc/{0}/task/{0}/children", agent)}).isEmpty();
    }

    testing::AssertionResult Shows(const QString& landscape) const
    {
        QString seen;
        const auto isShown = [&] {
            seen = Recognize(m_desktop.Screenshot());
            return seen == landscape;
        };
        if (Eventually(isShown))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << qPrintable(Format("The screen shows '{0}', not '{1}'.", seen, landscape));
    }

    const PrivateBus m_systemBus{QDBusConnection::SystemBus};
    const MockService m_logind{QDBusConnection::SystemBus, "org.freedesktop.login1", {"--template", "logind"}};
    HeadlessDesktop m_desktop;
    PictureServices m_services;
    MovedClock* m_clock = nullptr;
    TargetSettingsContainer& m_background = Settings::BackgroundSettingsContainer();

private:
    /// The landscape that the screen shows all over, give or take its panels and icons; empty when there is none.
    static QString Recognize(const QImage& screen)
    {
        constexpr QSize Grid(32, 18);
        const QImage coarse = screen.scaled(Grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const Landscape& landscape : Landscape::All()) {
            const QImage expected =
                landscape.Draw(Grid * 10).scaled(Grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            int matches = 0;
            for (int y = 0; y < Grid.height(); ++y) {
                for (int x = 0; x < Grid.width(); ++x)
                    matches += IsAbout(expected.pixelColor(x, y)).Matches(coarse.pixelColor(x, y));
            }
            if (matches >= Grid.width() * Grid.height() * 0.8)
                return landscape.Name;
        }
        return {};
    }
};

TEST_P(RealDesktop, ShowsOnePictureAfterAnotherFromEverySource)
{
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::TwelveHours);
    for (int change = 0; change < 2; ++change) {
        RunTask(Slideshow);
        ASSERT_TRUE(Shows(TestAlbum::Name(change)));
        m_clock->Advance(24h);
    }

    m_background.SetSelectedOption(PictureSourceOption::Bing);
    for (int day = 0; day < 2; ++day) {
        RunTask(Sync);
        ASSERT_TRUE(Shows(PictureServices::BingLandscape().Name));
        m_clock->Advance(24h);
    }

    m_background.SetSelectedOption(PictureSourceOption::WindowsSpotlight);
    for (int day = 0; day < 2; ++day) {
        RunTask(Sync);
        ASSERT_TRUE(Shows(PictureServices::SpotlightLandscape(day).Name));
        m_clock->Advance(25h);
    }
}

INSTANTIATE_TEST_SUITE_P(, RealDesktop, testing::Values(BareX11, Xfce, Sway, Gnome, Budgie, Plasma, Lxqt, Lxde, Mate),
                         RowName);

using RealRestart = RealDesktop;

// pcmanfm-qt draws a new picture in the mode that it is given, but saves the one that it had.
TEST_P(RealRestart, ShowsThePictureAgainAtTheNextStart)
{
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::TwelveHours);
    RunTask(Slideshow);
    ASSERT_TRUE(Shows(TestAlbum::Name(0)));

    m_desktop.RestartLxqt();
    EXPECT_TRUE(Shows(TestAlbum::Name(0)));
}

INSTANTIATE_TEST_SUITE_P(, RealRestart, testing::Values(Lxqt), RowName);

using RealSetting = RealDesktop;

// Cinnamon's shell runs without a screen, but leaves the background black there, so only its setting can be proved.
TEST_P(RealSetting, KeepsOnePictureAfterAnother)
{
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::TwelveHours);
    for (int change = 0; change < 2; ++change) {
        RunTask(Slideshow);
        const QString link = QFile::symLinkTarget(KnownFolders::Applied().File("background").Path());
        const QString stored =
            HeadlessDesktop::Run("gsettings", {"get", "org.cinnamon.desktop.background", "picture-uri"}).trimmed();
        EXPECT_EQ(QUrl(stored.mid(1).chopped(1)).toLocalFile(), link);
        EXPECT_EQ(PictureServices::Shown(StorageFile(link)), TestAlbum::Name(change));
        m_clock->Advance(24h);
    }
}

INSTANTIATE_TEST_SUITE_P(, RealSetting, testing::Values(Cinnamon), RowName);

using RealWindow = RealDesktop;

TEST_P(RealWindow, OneChoiceKeepsThePictureChangingAfterTheWindowIsClosed)
{
    for (int index = 0; index < TestAlbum::Count; ++index)
        MakePicture(Format("Pictures/{0}.jpg", index), Landscape::All()[index].Draw({640, 360}));
    const auto xdotool = [](const QStringList& arguments) { return HeadlessDesktop::Run("xdotool", arguments); };

    // The window starts the agent, which is meant to outlive it.
    const auto agent = [] { return QDBusConnection::sessionBus().interface()->servicePid(NotificationRelay::Name); };
    const auto endAgent = qScopeGuard([&] {
        if (const auto id = agent(); id.isValid())
            kill(static_cast<pid_t>(id.value()), SIGTERM);
    });
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QUICK_BACKEND", "software");
    ChildProcess window(SOLVANE_WINDOW);
    const QString windowId =
        xdotool({"search", "--sync", "--onlyvisible", "--pid", ToText(window.Id())}).trimmed().section('\n', 0, 0);

    // "S" chooses the slideshow in the list of sources, and does nothing on the way there.
    ASSERT_TRUE(Eventually([&] {
        xdotool({"windowfocus", windowId, "key", "--delay", "200", "Tab", "s"});
        return m_background.SelectedOption() == PictureSourceOption::Slideshow;
    }));
    xdotool({"key", "ctrl+q"});
    ASSERT_EQ(window.WaitForExit(), 0);
    ASSERT_TRUE(Shows(TestAlbum::Name(0)));

    for (int change = 1; change < TestAlbum::Count; ++change) {
        ASSERT_TRUE(Eventually([&] { return RunsNoTask(agent().value()); }));
        m_clock->Advance(70min);
        ASSERT_TRUE(Shows(TestAlbum::Name(change)));
    }
}

INSTANTIATE_TEST_SUITE_P(, RealWindow, testing::Values(BareX11, Xfce, Gnome, Budgie, Plasma), RowName);

using RealLocker = RealDesktop;

TEST_P(RealLocker, ShowsOnePictureAfterAnother)
{
    TestAlbum::PlayOn(Settings::LockscreenSettingsContainer(), SlideshowTimingOption::TwelveHours);
    for (int change = 0; change < 2; ++change) {
        RunTask(Slideshow);
        const ChildProcess locker("sh", {"-c", "exec /usr/lib/*/libexec/kscreenlocker_greet --testing"});
        ASSERT_TRUE(Shows(TestAlbum::Name(change)));
        m_clock->Advance(24h);
    }
}

INSTANTIATE_TEST_SUITE_P(, RealLocker, testing::Values(Plasma), RowName);

using RealNotification = RealDesktop;

// dunst tells only the connection that posted a notification about its buttons.
TEST_P(RealNotification, SavesThePictureAfterTheTaskHasExited)
{
    const StorageFile configuration =
        MakeFile("dunstrc", "[global]\ndmenu = grep Save\n[urgency_normal]\ntimeout = 0\n");
    m_desktop.StartService(NotificationServer::Name, "dunst", {"-config", configuration.Path()});
    const StorageFolder pictures = MakeFolder("Pictures");
    const auto savedLandscapes = [&] {
        QStringList names;
        for (QDirIterator file(pictures.Path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            names << PictureServices::Shown(StorageFile(file.next()));
        return names;
    };

    const ChildProcess agent(SOLVANE_AGENT);
    const auto isAgentIdle = [&] {
        return BackgroundTasks::IsRegistered("ToastActivationTypeBackgroundTask") && RunsNoTask(agent.Id());
    };
    ASSERT_TRUE(Eventually(isAgentIdle));

    Settings::BingSettingsContainer().SetIsNewPictureAnnounced(true);
    m_clock->Advance(1h);
    RunTask(Sync);
    ASSERT_TRUE(Eventually([] { return HeadlessDesktop::Run("dunstctl", {"count", "displayed"}).toInt() > 0; }));
    EXPECT_THAT(savedLandscapes(), testing::IsEmpty());

    HeadlessDesktop::Run("dunstctl", {"context"});

    ASSERT_TRUE(Eventually([&] { return !savedLandscapes().isEmpty(); }));
    EXPECT_EQ(savedLandscapes(), QStringList{PictureServices::BingLandscape().Name});
}

INSTANTIATE_TEST_SUITE_P(, RealNotification, testing::Values(DesktopCase{"dunst", BareX11.Start}), RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
