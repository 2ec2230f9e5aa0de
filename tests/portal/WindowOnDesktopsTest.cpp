#include "app/ForegroundApp.h"
#include "data/settings/Settings.h"
#include "platform/storage/Folder.h"
#include "tests/desktops/HeadlessDesktop.h"
#include "tests/portal/WindowControls.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/Testing.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QRasterWindow>
#include <QtTest/qtestmouse.h>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>
#include <xcb/xcb.h>
#include <xdg-activation-v1-client-protocol.h>

#include <cstring>

// How Solvane's window behaves among other programs' windows on the sessions that users run: the desktop's chooser
// stands over it, alone, and a second start brings it forward. Each case needs a home, and so a process, of its own,
// which scripts/test-portal gives it.
namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace std::chrono_literals;

enum class Session { X11, GnomeOnWayland, PlasmaOnWayland };

struct SessionCase {
    const char* Name;
    Session Kind;
};

void PrintTo(const SessionCase& row, std::ostream* stream)
{
    *stream << row.Name;
}

/// GNOME Shell launches an application from its grid through `Shell.App`, and knows which window a dialog belongs to,
/// neither of which anything outside the shell can reach: this extension lets the test launch one as a click there
/// would, and ask for a window's parent.
constexpr char LauncherCode[] = R"(const { Gio, Shell } = imports.gi;

const Interface = `<node><interface name="org.orvinel.Solvane.Tests.Launcher">
  <method name="Launch"><arg type="s" direction="in"/></method>
  <method name="ParentOf"><arg type="s" direction="in"/><arg type="s" direction="out"/></method>
</interface></node>`;

let exported = null;

function enable() {
    exported = Gio.DBusExportedObject.wrapJSObject(Interface, {
        Launch(id) {
            // As the grid's "New Window" does at a click: a launch with a startup id of this moment, also where the
            // application runs already.
            Shell.AppSystem.get_default().lookup_app(id).launch(
                global.display.get_current_time_roundtrip(), -1, Shell.AppLaunchGpu.APP_PREF);
        },
        ParentOf(title) {
            const window = global.get_window_actors().map(actor => actor.meta_window)
                .find(candidate => candidate.get_title() === title);
            return window?.get_transient_for()?.get_title() ?? '';
        },
    });
    exported.export(Gio.DBus.session, '/org/orvinel/Solvane/Tests/Launcher');
}

function disable() {
    exported.unexport();
    exported = null;
}
)";

constexpr char ChooserTitle[] = "\"Choose a folder\"";
constexpr char WindowTitle[] = "\"Solvane\"";
constexpr char OtherTitle[] = "\"Over Solvane\"";

/// Where in the stack, from the lowest, the last window of that title is; -1 where there is none.
qsizetype PlaceOf(const QStringList& stack, const char* title)
{
    for (qsizetype place = stack.size() - 1; place >= 0; --place) {
        if (stack[place].endsWith(title))
            return place;
    }
    return -1;
}

qsizetype CountOf(const QStringList& stack, const char* title)
{
    return std::ranges::count_if(stack, [&](const QString& line) { return line.endsWith(title); });
}

/// Solvane's window on the background page, which presses "add an album" once it is told to, and again while the
/// chooser is open. It stays until it is told to close, and then closes its chooser with it.
const ChildRole ChoosingTwice("choosing-twice", [](const QStringList&) {
    App::ForegroundApp application({.Argument = "background"});
    QQuickWindow& window = application.Window();
    const auto told = [](const char* word) {
        if (!Eventually([&] { return Home().FileNamed(word).Exists(); }, 300s))
            throw Exception(Format("The test never said {0}.", word));
    };
    const auto click = [&] {
        const auto button = Reach(window, "AddFolder");
        if (!button)
            throw Exception("The window shows no button that adds an album.");
        QTest::mouseClick(&window, Qt::LeftButton, {}, *button);
    };
    if (!Eventually([&] { return window.isExposed(); }))
        throw Exception("The window was not shown.");
    ChildRole::Say("shown");
    told("click");
    click();
    told("click-again");
    click();
    ChildRole::Say("clicked again");
    told("close");
    application.Close(EXIT_SUCCESS);
    WaitFor(application.FinishAsync());
});

/// A window of another program over Solvane's: where it has the focus, the compositor grants it a token to hand to a
/// program that it starts, as it grants one to its own launcher. Told to, it says the token, and stays until it is
/// ended.
const ChildRole Covering("covering", [](const QStringList&) {
    QRasterWindow window;
    window.setTitle("Over Solvane");
    window.resize(1800, 1000);
    window.show();
    if (!Eventually([&] { return window.isActive(); }))
        throw Exception("The compositor did not give the window the focus.");
    // KWin keeps a token only while the window that asked keeps the focus, which a screenshot takes away a moment.
    if (!Eventually([] { return Home().FileNamed("launch").Exists(); }, 300s) || !window.isActive())
        throw Exception("The window was not told to launch while it had the focus.");

    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window));
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);

    struct Found {
        xdg_activation_v1* Activation = nullptr;
        QString Token;
        bool IsDone = false;
    } found;
    static constexpr wl_registry_listener Globals{
        .global =
            [](void* data, wl_registry* globals, uint32_t name, const char* interface, uint32_t) {
                if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
                    static_cast<Found*>(data)->Activation = static_cast<xdg_activation_v1*>(
                        wl_registry_bind(globals, name, &xdg_activation_v1_interface, 1));
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry_add_listener(registry, &Globals, &found);
    wl_display_roundtrip_queue(display, queue);
    if (!found.Activation)
        throw Exception("The compositor offers no xdg-activation.");

    xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(found.Activation);
    static constexpr xdg_activation_token_v1_listener Done{
        .done =
            [](void* data, xdg_activation_token_v1*, const char* text) {
                static_cast<Found*>(data)->Token = QString::fromUtf8(text);
                static_cast<Found*>(data)->IsDone = true;
            },
    };
    xdg_activation_token_v1_add_listener(token, &Done, &found);
    xdg_activation_token_v1_set_surface(token, surface);
    xdg_activation_token_v1_set_app_id(token, "org.orvinel.Solvane");
    xdg_activation_token_v1_commit(token);
    while (!found.IsDone && wl_display_roundtrip_queue(display, queue) >= 0) {}
    ChildRole::Say("token " + found.Token);
    QCoreApplication::exec();
});

/// A moment of the X server's clock, as a launcher takes it for the startup id: the time of a change of a property.
quint32 ServerTime()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto disconnect = qScopeGuard([&] { xcb_disconnect(connection); });
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, 0, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, XCB_CW_EVENT_MASK, &events);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const auto free = qScopeGuard([&] { std::free(event); });
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            return reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
    }
    throw Exception("The X server gave no time.");
}

/// The messages of the startup-notification protocol that reach the root window, as a launcher hears them.
class StartupMessages {
public:
    StartupMessages()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(m_connection);
    }

    ~StartupMessages() { xcb_disconnect(m_connection); }

    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    /// The whole messages so far.
    QStringList Heard()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const auto free = qScopeGuard([&] { std::free(event); });
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            if (message->format != 8)
                continue;
            const QByteArray piece(reinterpret_cast<const char*>(message->data.data8), 20);
            const qsizetype end = piece.indexOf('\0');
            m_partial += end < 0 ? piece : piece.left(end);
            if (end >= 0)
                m_heard.append(QString::fromUtf8(std::exchange(m_partial, {})));
        }
        return m_heard;
    }

private:
    xcb_connection_t* m_connection;
    QByteArray m_partial;
    QStringList m_heard;
};

class WindowOnDesktop : public testing::TestWithParam<SessionCase> {
protected:
    void SetUp() override
    {
        // The launchers find Solvane by its desktop entry, which starts it from the PATH.
        const Platform::Folder programs = MakeFolder("programs");
        ASSERT_TRUE(QFile::link(SOLVANE_WINDOW, programs.FileNamed("solvane").Path()));
        qputenv("PATH", programs.Path().toUtf8() + ':' + qgetenv("PATH"));
        m_entry = MakeFolder(".local/share/applications").FileNamed("org.orvinel.Solvane.desktop").Path();
        ASSERT_TRUE(QFile::copy(SOLVANE_DESKTOP_ENTRY, m_entry));
        qputenv("QT_QUICK_BACKEND", "software");

        switch (GetParam().Kind) {
        case Session::X11:
            m_desktop.StartBareX11();
            qputenv("QT_QPA_PLATFORM", "xcb");
            m_windowManager.emplace("openbox", QStringList{"--sm-disable"});
            ASSERT_TRUE(Eventually([] {
                return HeadlessDesktop::Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
            }));
            break;
        case Session::GnomeOnWayland:
            m_desktop.AddShellExtension(
                {"launcher@tests.solvane.orvinel.org", "Launcher",
                 "Launches an application as GNOME Shell's grid of applications does, for Solvane's tests.",
                 LauncherCode});
            m_desktop.StartGnomeOnWayland();
            break;
        case Session::PlasmaOnWayland:
            m_desktop.StartPlasmaOnWayland();
            // Its desktop takes the focus as it comes up, late on a busy machine, and KWin then forgets the token
            // that another window was given.
            WaitForStack([](const QStringList& stack) {
                return std::ranges::any_of(stack, [](const QString& line) { return line.contains("\"Desktop @"); })
                    && PlaceOf(stack, "\"Plasma\"") >= 0;
            });
            break;
        }
    }

    void WaitForStack(const std::function<bool(const QStringList&)>& condition, std::chrono::milliseconds limit = 120s)
    {
        QStringList stack;
        const bool isMet = Eventually(
            [&] {
                try {
                    stack = m_desktop.StackedWindows();
                    return condition(stack);
                } catch (const Exception&) {
                    return false;
                }
            },
            limit);
        if (!isMet)
            throw Exception("The windows are stacked so, from the lowest:\n" + stack.join('\n'));
    }

    bool IsActive(const char* title) const { return m_desktop.ActiveWindow().endsWith(title); }

    /// The title of the window that the compositor holds the chooser to be a dialog of.
    QString ChoosersParent() const
    {
        if (GetParam().Kind == Session::X11) {
            const QString chooser = m_desktop.ActiveWindow().section(' ', 0, 0);
            const QString parent = HeadlessDesktop::Run("xprop", {"-id", chooser, "WM_TRANSIENT_FOR"}).section('#', 1);
            return HeadlessDesktop::Run("xprop", {"-id", parent.trimmed(), "-notype", "_NET_WM_NAME"})
                .section('=', 1)
                .trimmed();
        }
        if (GetParam().Kind == Session::GnomeOnWayland)
            return HeadlessDesktop::Run("gdbus",
                                        {"call", "--session", "--dest=org.gnome.Shell",
                                         "--object-path=/org/orvinel/Solvane/Tests/Launcher",
                                         "--method=org.orvinel.Solvane.Tests.Launcher.ParentOf", "Choose a folder"})
                .section('\'', 1, 1)
                .prepend('"')
                .append('"');
        return {};
    }

    /// Into build/PRESET/portal/SESSION/, where scripts/test-portal keeps them, as it lists the windows.
    void SaveScreenshot(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("SOLVANE_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        const auto file = Platform::Folder(folder).FolderNamed(GetParam().Name).Create().FileNamed(name + ".png");
        // The compositor may show the last frame that it drew, from before the windows moved.
        QImage screen;
        (void)Eventually([&] { return std::exchange(screen, m_desktop.Screenshot()) == screen; }, 10s);
        EXPECT_TRUE(screen.save(file.Path())) << file.Path().toStdString();
        std::cout << "Seen: " << file.Path().toStdString() << '\n'
                  << m_desktop.StackedWindows().join('\n').toStdString() << '\n';
    }

    // GNOME Shell asks logind about the session.
    const PrivateBus m_systemBus{QDBusConnection::SystemBus};
    const MockService m_logind{QDBusConnection::SystemBus, "org.freedesktop.login1", {"--template", "logind"}};
    HeadlessDesktop m_desktop;
    std::optional<ChildProcess> m_windowManager;
    QString m_entry;
};

TEST_P(WindowOnDesktop, ShowsOneChooserOverTheWindowAndHasItCloseWithIt)
{
    Data::Settings::BackgroundSettings().Set(Data::TargetRows::Source, Data::PictureSourceOption::Slideshow);
    ChildProcess window(ChoosingTwice);
    ASSERT_TRUE(window.WaitForOutput("shown")) << window.Errors().toStdString();
    WaitForStack([](const QStringList& stack) { return PlaceOf(stack, WindowTitle) >= 0; });
    SaveScreenshot("window");

    MakeFile("click");
    WaitForStack([](const QStringList& stack) { return PlaceOf(stack, ChooserTitle) >= 0; });
    // The chooser comes up over the window, and takes the keyboard.
    WaitForStack([&](const QStringList& stack) {
        return PlaceOf(stack, ChooserTitle) > PlaceOf(stack, WindowTitle) && IsActive(ChooserTitle);
    });
    SaveScreenshot("chooser");
    // It is a dialog of the window, which the compositor keeps over it, and which GNOME attaches to it.
    if (GetParam().Kind != Session::PlasmaOnWayland)
        EXPECT_EQ(ChoosersParent(), WindowTitle);

    MakeFile("click-again");
    ASSERT_TRUE(window.WaitForOutput("clicked again")) << window.Errors().toStdString();
    // A second chooser would have been asked for by now; the portal takes a while to show one, and the window manager
    // to stack it, which the screenshot gives time for.
    SaveScreenshot("clicked-again");
    const QStringList stack = m_desktop.StackedWindows();
    EXPECT_EQ(CountOf(stack, ChooserTitle), 1) << stack.join('\n').toStdString();
    EXPECT_GT(PlaceOf(stack, ChooserTitle), PlaceOf(stack, WindowTitle)) << stack.join('\n').toStdString();

    MakeFile("close");
    EXPECT_EQ(window.WaitForExit(), 0) << window.Errors().toStdString();
    WaitForStack([](const QStringList& stack) { return PlaceOf(stack, ChooserTitle) < 0; });
}

TEST_P(WindowOnDesktop, ComesForwardAtASecondStartFromTheLauncher)
{
    ChildProcess first("solvane", {"m_about"});
    WaitForStack([&](const QStringList& stack) { return PlaceOf(stack, WindowTitle) >= 0 && IsActive(WindowTitle); });
    // On Plasma it plays the launcher too.
    std::optional<ChildProcess> other;
    if (GetParam().Kind == Session::PlasmaOnWayland)
        other.emplace(Covering);
    else
        other.emplace(
            "zenity",
            QStringList{"--info", "--title=Over Solvane", "--text=Another window", "--width=1800", "--height=1000"});
    WaitForStack([&](const QStringList& stack) {
        return PlaceOf(stack, OtherTitle) > PlaceOf(stack, WindowTitle) && IsActive(OtherTitle);
    });
    SaveScreenshot("covered");

    std::optional<StartupMessages> messages;
    QString startupId;
    switch (GetParam().Kind) {
    case Session::X11: {
        // As a launcher of X11 starts it: a startup id whose time is the click's, in the environment.
        messages.emplace();
        startupId = Format("launcher-{0}-host-solvane-0_TIME{1}", QCoreApplication::applicationPid(), ServerTime());
        qputenv("DESKTOP_STARTUP_ID", startupId.toUtf8());
        EXPECT_EQ(ChildProcess("solvane").WaitForExit(), 0);
        qunsetenv("DESKTOP_STARTUP_ID");
        break;
    }
    case Session::GnomeOnWayland:
        HeadlessDesktop::Run("gdbus",
                             {"call", "--session", "--dest=org.gnome.Shell",
                              "--object-path=/org/orvinel/Solvane/Tests/Launcher",
                              "--method=org.orvinel.Solvane.Tests.Launcher.Launch", "org.orvinel.Solvane.desktop"});
        break;
    case Session::PlasmaOnWayland:
        // As Plasma's launcher starts it: with a token that KWin gave the window that has the focus. KIO asks for
        // one only for a window of its own, so kioclient5 and kstart5 come without.
        WaitForStack([&](const QStringList&) { return IsActive(OtherTitle); });
        MakeFile("launch");
        ASSERT_TRUE(other->WaitForOutput("token ")) << other->Errors().toStdString();
        qputenv("XDG_ACTIVATION_TOKEN", other->Output().section("token ", 1).section('\n', 0, 0).toUtf8());
        EXPECT_EQ(ChildProcess("solvane").WaitForExit(), 0);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        break;
    }

    WaitForStack([&](const QStringList& stack) {
        return PlaceOf(stack, WindowTitle) > PlaceOf(stack, OtherTitle) && IsActive(WindowTitle);
    });
    SaveScreenshot("raised");
    if (messages) {
        // The launcher's wait ends, and the window manager knows when the user asked.
        ASSERT_TRUE(Eventually([&] { return messages->Heard().contains("remove: ID=" + startupId); }))
            << messages->Heard().join('\n').toStdString();
    }
    EXPECT_TRUE(first.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(, WindowOnDesktop,
                         testing::Values(SessionCase{"X11WithOpenbox", Session::X11},
                                         SessionCase{"GnomeOnWayland", Session::GnomeOnWayland},
                                         SessionCase{"PlasmaOnWayland", Session::PlasmaOnWayland}),
                         RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
