#include "data/settings/Settings.h"
#include "platform/background/TaskRegistrations.h"
#include "platform/graphics/HeadlessApplication.h"
#include "platform/notifications/NotificationRelay.h"
#include "platform/notifications/NotificationServer.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "tests/desktops/HeadlessDesktop.h"
#include "tests/desktops/ScreenCheck.h"
#include "tests/support/MovedClock.h"
#include "tests/support/PictureServices.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestAlbum.h"
#include "tests/support/Testing.h"

#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QThread>

#include <signal.h>
#include <xcb/xcb.h>

#include <thread>

// scripts/test-desktops runs each case in a process of its own, and chooses them by the desktop that ends their name.
// It names a folder in SOLVANE_SCREENSHOTS, where each case keeps the screens that it has seen, in order. Where
// SOLVANE_STRAY_WINDOW is set, the first change leaves a small window behind, which the cases that learn the furniture
// must then fail on.

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Platform;

const bool ShowsStrayWindows = [] {
    CreateApplication = [](int& argc, char** argv) -> std::unique_ptr<QCoreApplication> {
        if (!ChildRole::IsRequested(argc, argv))
            return CreateHeadlessApplication(argc, argv);
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland");
        return std::make_unique<QGuiApplication>(argc, argv);
    };
    return true;
}();

/// A small window of an application's, on the desktop's screen, as a change might leave it. It stays until it is ended.
const ChildRole StrayWindow("stray-window", [](const QStringList&) {
    class Plain : public QRasterWindow {
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect({}, size()), QColor(250, 230, 0)); }
    } window;
    window.setTitle("Stray");
    // Of a size fixed, so that a tiling compositor floats it, as it would a dialog.
    window.setMinimumSize({320, 160});
    window.setMaximumSize({320, 160});
    window.resize(320, 160);
    window.show();
    if (!Eventually([&] { return window.isExposed(); }))
        throw Exception("The stray window was not shown.");
    ChildRole::Say("shown");
    QCoreApplication::exec();
});

const QString Slideshow = "SlideshowBackgroundTask";
const QString Sync = "PicturesSyncBackgroundTask";

/// The copy in applied/ that the desktop was handed.
File Applied(const QString& link)
{
    return File(QFile::symLinkTarget(XdgFolders::Applied().FileNamed(link).Path()));
}

QString Percent(double share)
{
    return QString::number(share * 100, 'f', 2) + '%';
}

struct DesktopCase {
    const char* Name;
    void (HeadlessDesktop::*Start)();
};

const DesktopCase BareX11{"x11", &HeadlessDesktop::StartBareX11};
const DesktopCase Xfce{"xfce", &HeadlessDesktop::StartXfce};
const DesktopCase Sway{"sway", &HeadlessDesktop::StartSway};
const DesktopCase Gnome{"gnome", &HeadlessDesktop::StartGnome};
const DesktopCase GnomeOnWayland{"gnome_wayland", &HeadlessDesktop::StartGnomeOnWayland};
const DesktopCase Budgie{"budgie", &HeadlessDesktop::StartBudgie};
const DesktopCase Plasma{"plasma", &HeadlessDesktop::StartPlasma};
const DesktopCase PlasmaOnWayland{"plasma_wayland", &HeadlessDesktop::StartPlasmaOnWayland};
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
        Settings::GeneralSettings().SetDisplaySize(HeadlessDesktop::Size);
        (m_desktop.*GetParam().Start)();
        m_clock = &MovedClock::Install();
    }

    void RunTask(const QString& name) const
    {
        ChildProcess task = m_desktop.Launch(SOLVANE_TASK, {name});
        task.WaitForExit();
        EXPECT_EQ(task.Output().trimmed(), name + ": Succeeded");
        EXPECT_EQ(task.Errors(), "");
    }

    static bool RunsNoTask(qint64 agent)
    {
        return HeadlessDesktop::Run("cat", {Format("/proc/{0}/task/{0}/children", agent)}).isEmpty();
    }

    /// Counts the windows before the first change, and learns which pixels are the desktop's own from two plain
    /// pictures that Solvane sets on the target; neither may leave a window behind. Xfce's and MATE's desktops map
    /// their background, and Plasma its panel, only as they draw the first, which the count leaves out as their own
    /// until the second is drawn: from then on, one more of those is one too many too, a second desktop started by a
    /// change say. Leaves the target's choices as they were. A screen that shows the target above the desktop, as a
    /// locker does, is the command that starts it; it is a window of its own, which comes and goes, so no window is
    /// counted then: the background's case on the same desktop counts them through a change of the lock screen.
    testing::AssertionResult LearnsFurniture(TargetSettings& target, const QStringList& screen = {})
    {
        const auto option = target.Get(TargetRows::Source);
        const auto albums = target.SlideshowDirectories();
        const auto timing = target.Get(TargetRows::Timing);
        const auto restore = qScopeGuard([&] {
            target.SetSlideshowDirectories(albums);
            target.Set(TargetRows::Timing, timing);
            target.Set(TargetRows::Source, option);
        });
        // Named to sort after any album's pictures, so that its slideshow starts again from its first.
        const QColor plains[] = {QColor(200, 40, 160), QColor(40, 190, 90)};
        for (int index = 0; index < 2; ++index)
            MakePicture(Format("Plain/plain-{0}.png", index), DrawPlain(HeadlessDesktop::Size, plains[index]));
        target.SetSlideshowDirectories({{FolderReference::PlainPathToken(2), Home().FolderNamed("Plain").Path()}});
        target.Set(TargetRows::Timing, SlideshowTimingOption::TwelveHours);
        target.Set(TargetRows::Source, PictureSourceOption::Slideshow);

        m_windows = m_desktop.TopLevelWindows();
        Keep("windows", m_windows);
        m_drawnDesktopsOwn.reset();
        QImage screens[2];
        for (int index = 0; index < 2; ++index) {
            RunTask(Slideshow);
            if (index == 0 && qEnvironmentVariableIsSet("SOLVANE_STRAY_WINDOW")) {
                m_strayWindow.emplace(StrayWindow);
                if (!m_strayWindow->WaitForOutput("shown"))
                    return testing::AssertionFailure() << "The stray window was not shown.";
            }
            std::optional<ChildProcess> shown;
            if (!screen.isEmpty())
                shown.emplace(screen.first(), screen.mid(1));
            // Mostly drawn, and no longer changing: a desktop may fade from one picture to the next.
            const QImage plain = DrawPlain(HeadlessDesktop::Size, plains[index]);
            QImage previous;
            const auto isSettled = [&] {
                screens[index] = m_desktop.Screenshot();
                const bool settled = screens[index] == previous
                    && ScreenCheck::Compare(screens[index], plain).Share >= 1 - MostFurniture;
                previous = screens[index];
                return settled;
            };
            const bool isDrawn = Eventually(isSettled);
            Keep(Format("plain-{0}", index), screens[index]);
            if (!isDrawn) {
                return testing::AssertionFailure()
                    << qPrintable(Format("The desktop showed the plain picture {0} on less than {1} of its screen.",
                                         index, Percent(1 - MostFurniture)));
            }
            if (screen.isEmpty()) {
                if (auto added = AddsNoWindow(); !added)
                    return added;
            }
            m_clock->Advance(24h);
        }
        if (screen.isEmpty()) {
            m_drawnDesktopsOwn = m_desktop.TopLevelWindows().DesktopsOwn;
            Keep("windows-drawn", {*m_drawnDesktopsOwn, {}});
        }
        m_furniture = ScreenCheck::Furniture(screens[0], screens[1]);
        Keep("furniture", m_furniture);
        if (const double share = ScreenCheck::Share(m_furniture); share > MostFurniture) {
            return testing::AssertionFailure()
                << qPrintable(Format("The desktop's own furniture covers {0} of the screen.", Percent(share)));
        }
        return testing::AssertionSuccess();
    }

    /// Whether the screen shows the landscape that Solvane handed the desktop, beyond the desktop's furniture, and has
    /// stopped changing. Before the furniture is learnt, the whole screen must show it.
    testing::AssertionResult Shows(const QString& what, const QString& landscape, const QString& link = "background")
    {
        QString handed;
        QImage picture;
        QImage screen;
        QImage previous;
        ScreenCheck::Match match;
        const auto isShown = [&] {
            const File applied = Applied(link);
            handed = PictureServices::Shown(applied);
            if (handed != landscape)
                return false;
            picture = ReadPicture(applied);
            previous = std::exchange(screen, m_desktop.Screenshot());
            match = ScreenCheck::Compare(screen, picture, m_furniture);
            return match.Share >= ScreenCheck::Required && screen == previous;
        };
        const bool shows = Eventually(isShown);
        if (handed != landscape) {
            return testing::AssertionFailure()
                << qPrintable(Format("Solvane handed the desktop '{0}', not '{1}'.", handed, landscape));
        }
        Keep(what, screen);
        if (shows)
            return testing::AssertionSuccess();
        if (match.Share >= ScreenCheck::Required)
            return testing::AssertionFailure() << qPrintable(what + ": the screen kept changing.");
        Keep(what + "-handed", picture);
        Keep(what + "-mismatches", match.Mismatches);
        return testing::AssertionFailure() << qPrintable(
                   Format("{0}: {1} of the screen beyond the desktop's own furniture ({2} of it) shows '{3}', not {4}.",
                          what, Percent(match.Share), Percent(ScreenCheck::Share(m_furniture)), landscape,
                          Percent(ScreenCheck::Required)));
    }

    /// Whether the screen shows no more top-level windows beyond the desktop's own than before the changes, and no more
    /// of the desktop's own than once it had drawn the plain pictures, throughout the time given.
    testing::AssertionResult AddsNoWindow(std::chrono::milliseconds during = {}) const
    {
        const auto tell = [](const QStringList& windows) {
            return ToText(windows.size()) + ":\n" + windows.join('\n');
        };
        for (const auto until = std::chrono::steady_clock::now() + during;; QThread::msleep(200)) {
            const TopLevelWindows::Count windows = m_desktop.TopLevelWindows();
            if (windows.Others.size() > m_windows.Others.size()) {
                return testing::AssertionFailure()
                    << qPrintable(Format("Top-level windows before the changes, beyond the desktop's own, {0}\nNow {1}",
                                         tell(m_windows.Others), tell(windows.Others)));
            }
            if (m_drawnDesktopsOwn && windows.DesktopsOwn.size() > m_drawnDesktopsOwn->size()) {
                return testing::AssertionFailure()
                    << qPrintable(Format("The desktop's own windows once it had drawn, {0}\nNow {1}",
                                         tell(*m_drawnDesktopsOwn), tell(windows.DesktopsOwn)));
            }
            if (std::chrono::steady_clock::now() >= until)
                return testing::AssertionSuccess();
        }
    }

    /// Saves the picture as PNG in the case's folder, numbered in the order seen.
    void Keep(const QString& what, const QImage& picture)
    {
        if (const QString path = Kept(what + ".png"); !path.isEmpty())
            picture.save(path);
    }

    /// Saves the windows' lines as text beside the screens, the desktop's own marked.
    void Keep(const QString& what, const TopLevelWindows::Count& windows)
    {
        QStringList lines = windows.Others;
        for (const QString& line : windows.DesktopsOwn)
            lines << "desktop's own: " + line;
        if (const QString path = Kept(what + ".txt"); !path.isEmpty())
            WriteAtomically(File(path), (lines.join('\n') + '\n').toUtf8());
    }

    /// The path of the next file in the case's folder; empty when the screens are not kept.
    QString Kept(const QString& name)
    {
        const QString folder = qEnvironmentVariable("SOLVANE_SCREENSHOTS");
        if (folder.isEmpty())
            return {};
        const QDir cases(folder);
        const QString suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        cases.mkpath(suite);
        return cases.filePath(Format("{0}/{1}-{2}", suite, QString("%1").arg(++m_kept, 2, 10, QChar('0')), name));
    }

    /// More than this, and the desktop hides the picture.
    static constexpr double MostFurniture = 0.25;

    const PrivateBus m_systemBus{QDBusConnection::SystemBus};
    const MockService m_logind{QDBusConnection::SystemBus, "org.freedesktop.login1", {"--template", "logind"}};
    HeadlessDesktop m_desktop;
    PictureServices m_services;
    MovedClock* m_clock = nullptr;
    TargetSettings& m_background = Settings::BackgroundSettings();
    TargetSettings& m_lockscreen = Settings::LockScreenSettings();
    QImage m_furniture;
    /// Before the first change.
    TopLevelWindows::Count m_windows;
    /// Once the desktop has drawn both plain pictures.
    std::optional<QStringList> m_drawnDesktopsOwn;
    std::optional<ChildProcess> m_strayWindow;
    int m_kept = 0;
};

// Every change asks the desktop first whether it is ready, and none may leave a window behind.
TEST_P(RealDesktop, ShowsOnePictureAfterAnotherFromEverySource)
{
    ASSERT_TRUE(LearnsFurniture(m_background));

    TestAlbum::PlayOn(m_background, SlideshowTimingOption::TwelveHours);
    for (int change = 0; change < 2; ++change) {
        RunTask(Slideshow);
        ASSERT_TRUE(Shows(Format("background-slideshow-{0}", change), TestAlbum::Name(change)));
        EXPECT_TRUE(AddsNoWindow());
        // Long enough for the task to run again, and too short for the background's next picture.
        m_clock->Advance(change == 0 ? 24h : 1h);
    }

    // Its first picture is due at once: the lock screen changes alone.
    TestAlbum::PlayOn(m_lockscreen, SlideshowTimingOption::TwelveHours);
    RunTask(Slideshow);
    EXPECT_EQ(PictureServices::Shown(Applied("lockscreen")), TestAlbum::Name(0));
    ASSERT_TRUE(Shows("lock-screen-slideshow-0", TestAlbum::Name(1)));
    EXPECT_TRUE(AddsNoWindow());
    m_clock->Advance(24h);

    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    for (int day = 0; day < 2; ++day) {
        RunTask(Sync);
        ASSERT_TRUE(Shows(Format("background-bing-{0}", day), PictureServices::BingLandscape().Name));
        EXPECT_TRUE(AddsNoWindow());
        m_clock->Advance(24h);
    }

    m_background.Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
    for (int day = 0; day < 2; ++day) {
        RunTask(Sync);
        ASSERT_TRUE(Shows(Format("background-spotlight-{0}", day), PictureServices::SpotlightLandscape(day).Name));
        EXPECT_TRUE(AddsNoWindow());
        m_clock->Advance(25h);
    }
    // A window that the last change maps late would come after the last look.
    EXPECT_TRUE(AddsNoWindow(3s));
}

INSTANTIATE_TEST_SUITE_P(, RealDesktop,
                         testing::Values(BareX11, Xfce, Sway, Gnome, GnomeOnWayland, Budgie, Plasma, PlasmaOnWayland,
                                         Lxqt, Lxde, Mate, Cinnamon),
                         RowName);

/// Windows that the test maps on the X server, as a desktop, its panels, a window manager and the applications would.
class X11Windows {
public:
    X11Windows()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            throw Exception("Cannot connect to the X server of " + qEnvironmentVariable("DISPLAY"));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }

    ~X11Windows() { xcb_disconnect(m_connection); }
    X11Windows(const X11Windows&) = delete;
    X11Windows& operator=(const X11Windows&) = delete;

    /// Creates a window of the type, `NORMAL` or `DOCK` say, or of none when it is empty. Framed, it lies in a frame of
    /// its own and is marked as managed, as a window manager does. Gives the start of its line in the count.
    QString Map(const QString& type, bool isFramed = false, bool isMapped = true)
    {
        ++m_count;
        const QRect place(40 * m_count, 30 * m_count, 200, 100);
        const xcb_window_t frame = isFramed ? Create(m_root, place) : m_root;
        const xcb_window_t window = Create(frame, isFramed ? QRect(QPoint(4, 24), place.size()) : place);
        if (!type.isEmpty()) {
            const xcb_atom_t value = Atom("_NET_WM_WINDOW_TYPE_" + type);
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                                32, 1, &value);
        }
        if (isFramed) {
            const uint32_t normal[] = {1, XCB_WINDOW_NONE};
            const xcb_atom_t state = Atom("WM_STATE");
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, state, state, 32, 2, normal);
        }
        if (isMapped) {
            xcb_map_window(m_connection, window);
            if (isFramed)
                xcb_map_window(m_connection, frame);
        }
        Sync();
        const auto hex = [](xcb_window_t id) { return "0x" + QString::number(id, 16); };
        return hex(window) + (isFramed ? " in the frame " + hex(frame) : QString());
    }

private:
    xcb_window_t Create(xcb_window_t parent, const QRect& place)
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, parent, place.x(), place.y(), place.width(),
                          place.height(), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }

    xcb_atom_t Atom(const QString& name)
    {
        const QByteArray bytes = name.toLatin1();
        const auto reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, bytes.size(), bytes.data()), nullptr);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    /// Once the server has done all that it was asked.
    void Sync() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t* const m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    int m_count = 0;
};

using RealWindowCount = RealDesktop;

// The desktop's background and panels may come and go as it draws; the windows beyond them may not. A window manager's
// frame counts as the window that it holds.
TEST_P(RealWindowCount, CountsTheWindowsBeyondTheDesktopsBackgroundAndPanels)
{
    // Those added come last, the highest.
    const auto expectAdded = [](const QStringList& before, const QStringList& after, std::span<const QString> added) {
        ASSERT_EQ(after.size(), before.size() + std::ssize(added)) << after.join('\n').toStdString();
        EXPECT_EQ(after.mid(0, before.size()), before);
        for (int index = 0; index < std::ssize(added); ++index)
            EXPECT_THAT(after[before.size() + index].toStdString(),
                        testing::StartsWith((added[index] + ' ').toStdString()));
    };
    X11Windows windows;
    const auto before = m_desktop.TopLevelWindows();
    const QString desktopsOwn[] = {windows.Map("DESKTOP"), windows.Map("DOCK"), windows.Map("DOCK", /*framed*/ true)};
    windows.Map("NORMAL", false, /*mapped*/ false);
    const auto drawn = m_desktop.TopLevelWindows();
    EXPECT_EQ(drawn.Others, before.Others);
    expectAdded(before.DesktopsOwn, drawn.DesktopsOwn, desktopsOwn);

    const QString others[] = {windows.Map("NORMAL", true), windows.Map(""), windows.Map("DIALOG", true),
                              windows.Map("NOTIFICATION")};
    const auto after = m_desktop.TopLevelWindows();
    expectAdded(drawn.Others, after.Others, others);
    EXPECT_EQ(after.DesktopsOwn, drawn.DesktopsOwn);
}

// Once the desktop has drawn the plain pictures, a window that maps a while after a change is one too many, and so is
// one more window of the desktop's own.
TEST_P(RealWindowCount, FailsOnAWindowAddedOnceTheDesktopHasDrawn)
{
    ASSERT_TRUE(LearnsFurniture(m_background));
    {
        X11Windows windows;
        std::thread late([&] {
            std::this_thread::sleep_for(1s);
            windows.Map("NORMAL");
        });
        const auto added = AddsNoWindow(3s);
        late.join();
        EXPECT_THAT(added.message(), testing::HasSubstr("beyond the desktop's own"));
    }
    // Its connection closed, the window goes.
    ASSERT_TRUE(Eventually([&] { return bool(AddsNoWindow()); }));

    X11Windows windows;
    windows.Map("DESKTOP");
    const auto added = AddsNoWindow();
    EXPECT_THAT(added.message(), testing::HasSubstr("The desktop's own windows once it had drawn"));
}

INSTANTIATE_TEST_SUITE_P(, RealWindowCount, testing::Values(BareX11), RowName);

using RealRestart = RealDesktop;

// pcmanfm-qt draws a new picture in the mode that it is given, but saves the one that it had.
TEST_P(RealRestart, ShowsThePictureAgainAtTheNextStart)
{
    ASSERT_TRUE(LearnsFurniture(m_background));
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::TwelveHours);
    RunTask(Slideshow);
    ASSERT_TRUE(Shows("background-slideshow-0", TestAlbum::Name(0)));

    m_desktop.RestartLxqt();
    EXPECT_TRUE(Shows("after-restart", TestAlbum::Name(0)));
}

INSTANTIATE_TEST_SUITE_P(, RealRestart, testing::Values(Lxqt), RowName);

using RealWindow = RealDesktop;

TEST_P(RealWindow, OneChoiceKeepsThePictureChangingAfterTheWindowIsClosed)
{
    ASSERT_TRUE(LearnsFurniture(m_background));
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
        return m_background.Get(TargetRows::Source) == PictureSourceOption::Slideshow;
    }));
    xdotool({"key", "ctrl+q"});
    ASSERT_EQ(window.WaitForExit(), 0);
    ASSERT_TRUE(Shows("background-slideshow-0", TestAlbum::Name(0)));

    for (int change = 1; change < TestAlbum::Count; ++change) {
        ASSERT_TRUE(Eventually([&] { return RunsNoTask(agent().value()); }));
        m_clock->Advance(70min);
        ASSERT_TRUE(Shows(Format("background-slideshow-{0}", change), TestAlbum::Name(change)));
    }
    // Neither the window, once closed, nor the agent's changes leave one behind.
    EXPECT_TRUE(AddsNoWindow(3s));
}

INSTANTIATE_TEST_SUITE_P(, RealWindow, testing::Values(BareX11, Xfce, Gnome, Budgie, Plasma), RowName);

using RealLocker = RealDesktop;

TEST_P(RealLocker, ShowsOnePictureAfterAnother)
{
    const QStringList locker{"sh", "-c", "exec /usr/lib/*/libexec/kscreenlocker_greet --testing"};
    ASSERT_TRUE(LearnsFurniture(m_lockscreen, locker));
    TestAlbum::PlayOn(m_lockscreen, SlideshowTimingOption::TwelveHours);
    for (int change = 0; change < 2; ++change) {
        RunTask(Slideshow);
        const ChildProcess shown(locker.first(), locker.mid(1));
        ASSERT_TRUE(Shows(Format("locker-slideshow-{0}", change), TestAlbum::Name(change), "lockscreen"));
        m_clock->Advance(24h);
    }
}

INSTANTIATE_TEST_SUITE_P(, RealLocker, testing::Values(Plasma), RowName);

using RealNotification = RealDesktop;

// dunst tells only the connection that posted a notification about its buttons.
TEST_P(RealNotification, SavesThePictureAfterTheTaskHasExited)
{
    const File configuration = MakeFile("dunstrc", "[global]\ndmenu = grep Save\n[urgency_normal]\ntimeout = 0\n");
    m_desktop.StartService(NotificationServer::Name, "dunst", {"-config", configuration.Path()});
    const Folder pictures = MakeFolder("Pictures");
    const auto savedLandscapes = [&] {
        QStringList names;
        for (QDirIterator file(pictures.Path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            names << PictureServices::Shown(File(file.next()));
        return names;
    };

    const ChildProcess agent(SOLVANE_AGENT);
    const auto isAgentIdle = [&] {
        return TaskRegistrations::IsRegistered("ToastActivationTypeBackgroundTask") && RunsNoTask(agent.Id());
    };
    ASSERT_TRUE(Eventually(isAgentIdle));

    Settings::BingSettings().SetIsNewPictureAnnounced(true);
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
