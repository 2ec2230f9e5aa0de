#include "tests/desktops/HeadlessDesktop.h"

#include "platform/storage/AtomicFile.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Testing.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

namespace Orvinel::SolvaneApp::Testing {

using Platform::File;

namespace {

constexpr uid_t Nobody = 65534;

/// Each session's Wayland socket lies in its own runtime folder, the temporary home.
constexpr char WaylandDisplay[] = "wayland-0";

/// The test talks to the bus of a desktop that runs as another user, as root.
constexpr char SessionBusAllowingRoot[] = R"(<busconfig>
  <include>/usr/share/dbus-1/session.conf</include>
  <policy context="default"><allow user="root"/></policy>
</busconfig>)";

/// GNOME Shell tells nobody on Wayland how it stacks its windows, so the test gives it an extension that does.
constexpr char WindowsExtensionCode[] = R"(const { Gio, Meta } = imports.gi;

const Interface = `<node><interface name="org.orvinel.Solvane.Tests.Windows">
  <method name="Stack"><arg type="s" direction="out"/></method>
</interface></node>`;

let exported = null;

function enable() {
    exported = Gio.DBusExportedObject.wrapJSObject(Interface, {
        Stack() {
            const windows = global.display.sort_windows_by_stacking(
                global.get_window_actors().map(actor => actor.meta_window));
            return JSON.stringify(windows.map(window => ({
                id: String(window.get_id()),
                class: window.get_wm_class() ?? '',
                title: window.get_title() ?? '',
                active: window.has_focus(),
                desktopsOwn: [Meta.WindowType.DESKTOP, Meta.WindowType.DOCK].includes(window.get_window_type()),
            })));
        },
    });
    exported.export(Gio.DBus.session, '/org/orvinel/Solvane/Tests/Windows');
}

function disable() {
    exported.unexport();
    exported = null;
}
)";

/// Prints the windows that KWin manages after a mark, as its scripts print: to its errors.
constexpr char KWinScript[] =
    R"(var windows = workspace.clientList().sort(function (a, b) { return a.stackingOrder - b.stackingOrder; });
print("{0}" + JSON.stringify(windows.map(function (window) {
    return {id: String(window.internalId), class: String(window.resourceClass), title: String(window.caption),
            active: window === workspace.activeClient, desktopsOwn: window.desktopWindow || window.dock};
})));
)";

void Await(const QString& what, const std::function<bool()>& condition)
{
    if (!Eventually(condition, 180s))
        throw Exception(what + " did not come up.");
}

/// Xvfb keeps its screen in a file: a header, a table of colours, and 32 bits for each pixel.
QImage ReadFrameBuffer(const QByteArray& dump)
{
    const auto field = [&](int index) { return qFromBigEndian<qint32>(dump.data() + index * sizeof(qint32)); };
    const int headerSize = field(0);
    const int bytesPerLine = field(12);
    const int tableSize = field(19) * 12;
    const auto* pixels = reinterpret_cast<const uchar*>(dump.data()) + headerSize + tableSize;
    return QImage(pixels, field(4), field(5), bytesPerLine, QImage::Format_RGB32).convertedTo(QImage::Format_RGB888);
}

/// GNOME Shell welcomes a new user with a tour, and warns of a session run by root or without its display manager in
/// banners over the picture.
void GreetNobody()
{
    HeadlessDesktop::Run("gsettings", {"set", "org.gnome.shell", "welcome-dialog-last-shown-version", "'999'"});
    HeadlessDesktop::Run("gsettings", {"set", "org.gnome.desktop.notifications", "show-banners", "false"});
}

/// GNOME Shell shows its screen only to the callers that own one of the names that it trusts, such as its own
/// screenshot tool's.
QImage GnomeShellScreenshot()
{
    const QString name = "org.gnome.Screenshot";
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    const auto disconnect = qScopeGuard([&] { QDBusConnection::disconnectFromBus(name); });
    if (!bus.registerService(name))
        throw Exception("Cannot take the name " + name + ": " + bus.lastError().message());
    const QString file = Home().FileNamed("screenshot.png").Path();
    QDBusMessage call = QDBusMessage::createMethodCall("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                                                       "org.gnome.Shell.Screenshot", "Screenshot");
    call << /*include cursor*/ false << /*flash*/ false << file;
    const QDBusMessage reply = bus.call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || !reply.arguments().value(0).toBool())
        throw Exception("GNOME Shell took no screenshot: " + reply.errorMessage());
    return QImage(file).convertedTo(QImage::Format_RGB888);
}

QDBusMessage CallOnSessionBus(const QString& service, const QString& path, const QString& interface,
                              const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Exception(Format("{0}.{1} failed: {2}", interface, method, reply.errorMessage()));
    return reply;
}

/// One window of the stack, as a line: its id, class and title, as sway's views are told too.
QString Describe(const QString& id, const QString& windowClass, const QString& title)
{
    return Format("{0} {1} \"{2}\"", id, windowClass, title);
}

/// The windows that the window manager lists on the root window, from the lowest.
QStringList StackedX11Windows(QString& active)
{
    const QString root =
        HeadlessDesktop::Run("xprop", {"-root", "-notype", "_NET_CLIENT_LIST_STACKING", "_NET_ACTIVE_WINDOW"});
    const QRegularExpression ids(R"(^(_NET_\w+): window id # (.*)$)", QRegularExpression::MultilineOption);
    std::optional<QStringList> stack;
    QString activeId;
    for (auto match = ids.globalMatch(root); match.hasNext();) {
        const auto property = match.next();
        if (property.captured(1) == "_NET_ACTIVE_WINDOW")
            activeId = property.captured(2).trimmed();
        else
            stack = property.captured(2).split(", ", Qt::SkipEmptyParts);
    }
    if (!stack)
        throw Exception("No window manager stacks the windows: " + root);

    const QRegularExpression windowClass(R"re(^WM_CLASS = "[^"]*", "([^"]*)")re", QRegularExpression::MultilineOption);
    const QRegularExpression title(R"re(^_NET_WM_NAME = "(.*)"$)re", QRegularExpression::MultilineOption);
    QStringList windows;
    for (const QString& id : *stack) {
        // A window may have gone since.
        ChildProcess xprop("xprop", {"-id", id, "-notype", "WM_CLASS", "_NET_WM_NAME"});
        if (xprop.WaitForExit() != 0)
            continue;
        const QString properties = xprop.Output();
        windows << Describe(id, windowClass.match(properties).captured(1), title.match(properties).captured(1));
        if (id == activeId)
            active = windows.back();
    }
    return windows;
}

} // namespace

HeadlessDesktop::HeadlessDesktop()
    : m_earlierChildren(Children())
{
    // What the desktop's programs start and leave behind is then the test's to end, and not the system's.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

HeadlessDesktop::~HeadlessDesktop()
{
    // Asked before they are killed, they take their helpers and sockets with them.
    for (; !m_processes.empty(); m_processes.pop_back()) {
        m_processes.back().Signal(SIGTERM);
        std::ignore = Eventually([this] { return !m_processes.back().IsRunning(); }, 5s);
    }
    // The services that the session's bus started, and what they started, outlive it. Each that ends leaves its own
    // children to this process in turn.
    for (std::set<pid_t> left = Children();; left = Children()) {
        std::erase_if(left, [this](pid_t child) { return m_earlierChildren.contains(child); });
        if (left.empty())
            break;
        for (const pid_t child : left) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    if (!m_user.isEmpty() && !Eventually([this] { return ChildProcess("userdel", {m_user}).WaitForExit() == 0; }, 10s))
        ADD_FAILURE() << "The user " << qPrintable(m_user) << " could not be removed.";
}

std::set<pid_t> HeadlessDesktop::Children()
{
    std::set<pid_t> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The name, in parentheses, may hold anything; the state and the parent's id follow it.
        const QByteArray fields = stat.readAll();
        const QList<QByteArray> after = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1 && after[1].toInt() == getpid())
            children.insert(entry.toInt());
    }
    return children;
}

void HeadlessDesktop::StartBareX11()
{
    StartXServer();
    StartSessionBus();
}

void HeadlessDesktop::StartXfce()
{
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");
    StartBareX11();
    StartService("org.xfce.xfdesktop", "xfdesktop", {"--disable-wm-check", "--sm-client-disable"});
}

void HeadlessDesktop::StartSway()
{
    const QString runtime = MakeFolder("sway").Path();
    const auto configuration = MakeFile(
        "sway.conf", Format("xwayland disable\noutput * mode {0}x{1}\n", Size.width(), Size.height()).toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "sway");
    qputenv("SWAYSOCK", runtime.toUtf8() + "/control");
    qputenv("WAYLAND_DISPLAY", runtime.toUtf8() + "/wayland-1");
    m_compositor = Compositor::Sway;
    StartSessionBus();

    QStringList command{"--pdeathsig=KILL",
                        "env",
                        "--unset=WAYLAND_DISPLAY",
                        "XDG_RUNTIME_DIR=" + runtime,
                        "WLR_BACKENDS=headless",
                        "WLR_RENDERER=pixman",
                        "WLR_LIBINPUT_NO_DEVICES=1",
                        "sway",
                        "--config",
                        configuration.Path()};
    // sway refuses to run as root.
    if (geteuid() == 0) {
        umask(022);
        if (chmod(qPrintable(Home().Path()), 0755) != 0 || chmod(qPrintable(configuration.Path()), 0644) != 0
            || chown(qPrintable(runtime), Nobody, Nobody) != 0)
            throw FileSystemException("share", runtime, errno);
        command = QStringList{"--reuid", ToText(Nobody), "--regid", ToText(Nobody), "--clear-groups"} + command;
    }
    Start("setpriv", command);
    Await("sway", [] { return ChildProcess("swaymsg", {"--type", "get_outputs"}).WaitForExit() == 0; });
}

void HeadlessDesktop::StartGnome()
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("XDG_SESSION_TYPE", "x11");
    qunsetenv("GSETTINGS_BACKEND");
    StartBareX11();
    GreetNobody();
    ChildProcess& shell = Start("gnome-shell", {"--x11", "--sm-disable"});
    Await("GNOME Shell", [&] { return shell.Errors().contains("GNOME Shell started"); });

    // It starts in the overview, which shows the background only in small.
    Run("gdbus",
        {"call", "--session", "--dest=org.gnome.Shell", "--object-path=/org/gnome/Shell",
         "--method=org.freedesktop.DBus.Properties.Set", "org.gnome.Shell", "OverviewActive", "<false>"});
}

void HeadlessDesktop::StartGnomeOnWayland()
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("QT_QPA_PLATFORM", "wayland");
    // Before the bus starts, so that the services that it starts find the display too.
    qputenv("WAYLAND_DISPLAY", WaylandDisplay);
    qunsetenv("GSETTINGS_BACKEND");
    m_compositor = Compositor::GnomeShell;
    StartSessionBus();

    AddShellExtension({"windows@tests.solvane.orvinel.org", "Stacked windows",
                       "Tells Solvane's desktop tests how the windows are stacked, and which has the focus.",
                       WindowsExtensionCode});
    QStringList enabled;
    for (const ShellExtension& extension : m_shellExtensions) {
        const QString folder =
            Format("{0}/gnome-shell/extensions/{1}/",
                   QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), extension.Uuid);
        const QJsonObject metadata{{"uuid", extension.Uuid},
                                   {"name", extension.Name},
                                   {"description", extension.Description},
                                   {"shell-version", QJsonArray{"43"}}};
        QDir().mkpath(folder);
        WriteAtomically(File(folder + "metadata.json"), QJsonDocument(metadata).toJson());
        WriteAtomically(File(folder + "extension.js"), extension.Code);
        enabled << Format("'{0}'", extension.Uuid);
    }
    Run("gsettings", {"set", "org.gnome.shell", "enabled-extensions", '[' + enabled.join(", ") + ']'});
    GreetNobody();

    // Xwayland would need a /tmp/.X11-unix that everyone may write in, which a container need not have.
    ChildProcess& shell = Start("gnome-shell",
                                {"--wayland", "--headless", "--no-x11", "--sm-disable", "--wayland-display",
                                 WaylandDisplay, "--virtual-monitor", Format("{0}x{1}", Size.width(), Size.height())});
    Await("GNOME Shell", [&] { return shell.Errors().contains("GNOME Shell started"); });
    Await("The extension that tells the windows", [this] {
        try {
            Windows();
            return true;
        } catch (const Exception&) {
            return false;
        }
    });

    // It starts in the overview, which shows the background only in small.
    Run("gdbus",
        {"call", "--session", "--dest=org.gnome.Shell", "--object-path=/org/gnome/Shell",
         "--method=org.freedesktop.DBus.Properties.Set", "org.gnome.Shell", "OverviewActive", "<false>"});
}

void HeadlessDesktop::AddShellExtension(const ShellExtension& extension)
{
    m_shellExtensions.push_back(extension);
}

void HeadlessDesktop::StartBudgie()
{
    qputenv("XDG_CURRENT_DESKTOP", "Budgie:GNOME");
    qputenv("XDG_SESSION_TYPE", "x11");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    qunsetenv("GSETTINGS_BACKEND");
    StartBareX11();
    // Its window manager composites with Mesa's software renderer, and draws the background from GNOME's setting
    // itself. The panel, which the session would start beside it, draws none.
    StartService("org.budgie_desktop.BudgieWM", "budgie-wm", {"--x11", "--replace", "--sm-disable"});
}

void HeadlessDesktop::StartPlasma()
{
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QUICK_BACKEND", "software");
    StartBareX11();
    // Nothing waits for it here: as at login, that is left to Solvane.
    Start("plasmashell", {"--no-respawn"});
}

void HeadlessDesktop::StartPlasmaOnWayland()
{
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("QT_QPA_PLATFORM", "wayland");
    // Before the bus starts, so that the services that it starts find the display too.
    qputenv("WAYLAND_DISPLAY", WaylandDisplay);
    // KDE's programs find the applications by the menu in /etc/xdg/menus, and KWin lets spectacle take screenshots
    // because its entry says so.
    qputenv("XDG_CONFIG_DIRS", "/etc/xdg");
    m_compositor = Compositor::KWin;
    StartSessionBus();

    // The installed program carries a file capability, which a container may refuse to grant: a copy carries none.
    const QString kwin = Home().FileNamed("kwin_wayland").Path();
    if (!QFile::copy("/usr/bin/kwin_wayland", kwin))
        throw Exception("Cannot copy kwin_wayland to " + kwin);
    m_kwin = &Start("env",
                    {"--unset=WAYLAND_DISPLAY", "--unset=QT_QPA_PLATFORM", kwin, "--virtual", "--width",
                     ToText(Size.width()), "--height", ToText(Size.height()), "--xwayland", "--socket", WaylandDisplay,
                     "--no-lockscreen"});
    Await("KWin's scripting", [] {
        const auto call =
            QDBusMessage::createMethodCall("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "isScriptLoaded")
            << QString();
        return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
    });
    // Nothing waits for the shell here: as at login, that is left to Solvane.
    Start("plasmashell", {"--no-respawn"});
}

// Neither waits here: as at login, that is left to Solvane.
void HeadlessDesktop::StartLxqt()
{
    qputenv("XDG_CURRENT_DESKTOP", "LXQt");
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The session's defaults for the profile, "stretch" among them, lie in /usr/share/pcmanfm-qt/lxqt. Without them
    // pcmanfm-qt saves the mode "none" whatever it is given, and shows no picture when it starts again.
    qputenv("XDG_CONFIG_DIRS", "/etc/xdg:/usr/share");
    StartBareX11();
    Start("pcmanfm-qt", {"--desktop", "--profile=lxqt"});
}

void HeadlessDesktop::RestartLxqt()
{
    const auto isRunning = [] {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.pcmanfm.PCManFM").value();
    };
    Run("pcmanfm-qt", {"--quit"});
    Await("The end of pcmanfm-qt", [&] { return !isRunning(); });
    StartService("org.pcmanfm.PCManFM", "pcmanfm-qt", {"--desktop", "--profile=lxqt"});
}

void HeadlessDesktop::StartLxde()
{
    qputenv("XDG_CURRENT_DESKTOP", "LXDE");
    StartBareX11();
    Start("pcmanfm", {"--desktop", "--profile", "LXDE"});
}

void HeadlessDesktop::StartMate()
{
    qputenv("XDG_CURRENT_DESKTOP", "MATE");
    qunsetenv("GSETTINGS_BACKEND");
    StartBareX11();
    Start("caja", {"--no-default-window", "--force-desktop"});
}

void HeadlessDesktop::StartCinnamon()
{
    qputenv("XDG_CURRENT_DESKTOP", "X-Cinnamon");
    qputenv("XDG_SESSION_TYPE", "x11");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    // The session starts its settings daemon's plug-ins, which paint the background, from /etc/xdg/autostart.
    qputenv("XDG_CONFIG_DIRS", "/etc/xdg");
    qunsetenv("GSETTINGS_BACKEND");
    // Cinnamon refuses to run as root, so root runs it as a user that the test makes; anyone else, as themselves.
    if (geteuid() == 0)
        MakeUser();
    StartBareX11();
    // Without NetworkManager and a power daemon, two of its applets fail, and it says so in a notice over the picture.
    Run("gsettings", {"set", "org.cinnamon.desktop.notifications", "display-notifications", "false"});
    const QStringList command = AsUser("cinnamon-session", {"--session", "cinnamon2d"});
    ChildProcess& session = Start(command.first(), command.mid(1));
    // The shell says so once it has laid out its panel, and nemo-desktop shows the desktop's icons.
    Await("Cinnamon", [&] { return session.Errors().contains("Cinnamon took"); });
    Await("nemo-desktop",
          [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.NemoDesktop").value(); });
}

void HeadlessDesktop::StartService(const QString& name, const QString& program, const QStringList& arguments)
{
    Start(program, arguments);
    Await(program, [&] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value(); });
}

QString HeadlessDesktop::Run(const QString& program, const QStringList& arguments)
{
    ChildProcess process(program, arguments);
    if (process.WaitForExit() != 0)
        throw Exception(Format("{0} failed: {1}{2}", program, process.Output(), process.Errors()));
    return process.Output();
}

QImage HeadlessDesktop::Screenshot() const
{
    if (m_compositor == Compositor::GnomeShell)
        return GnomeShellScreenshot();
    if (m_compositor == Compositor::KWin) {
        const auto file = Home().FileNamed("screenshot.png");
        Run("spectacle", {"--background", "--nonotify", "--fullscreen", "--output", file.Path()});
        return QImage(file.Path()).convertedTo(QImage::Format_RGB888);
    }
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return ReadFrameBuffer(Home().FileNamed("Xvfb_screen0").ReadAll());
    const auto file = Home().FileNamed("screenshot.ppm");
    Run("grim", {"-t", "ppm", file.Path()});
    return QImage(file.Path());
}

TopLevelWindows::Count HeadlessDesktop::TopLevelWindows() const
{
    if (m_compositor == Compositor::GnomeShell || m_compositor == Compositor::KWin) {
        TopLevelWindows::Count count;
        for (const Window& window : Windows())
            (window.IsDesktopsOwn ? count.DesktopsOwn : count.Others) << window.Line;
        return count;
    }
    if (m_compositor == Compositor::Sway)
        return TopLevelWindows::OnSway(
            QJsonDocument::fromJson(Run("swaymsg", {"--raw", "--type", "get_tree"}).toUtf8()).object());
    return TopLevelWindows::OnX11();
}

QStringList HeadlessDesktop::StackedWindows() const
{
    QStringList lines;
    for (const Window& window : Windows())
        lines << window.Line;
    return lines;
}

QString HeadlessDesktop::ActiveWindow() const
{
    for (const Window& window : Windows()) {
        if (window.IsActive)
            return window.Line;
    }
    return {};
}

std::vector<HeadlessDesktop::Window> HeadlessDesktop::Windows() const
{
    std::vector<Window> windows;
    if (m_compositor == Compositor::XServer) {
        QString active;
        for (const QString& line : StackedX11Windows(active))
            windows.push_back({line, line == active});
        return windows;
    }
    QJsonArray stack;
    if (m_compositor == Compositor::GnomeShell) {
        const QString path = "/org/orvinel/Solvane/Tests/Windows";
        const auto reply = CallOnSessionBus("org.gnome.Shell", path, "org.orvinel.Solvane.Tests.Windows", "Stack");
        stack = QJsonDocument::fromJson(reply.arguments().value(0).toString().toUtf8()).array();
    } else if (m_compositor == Compositor::KWin) {
        stack = KWinStack();
    } else {
        throw Exception("sway tells no stacking order.");
    }
    for (const QJsonValue value : stack) {
        const QJsonObject window = value.toObject();
        windows.push_back({Describe(window["id"].toString(), window["class"].toString(), window["title"].toString()),
                           window["active"].toBool(), window["desktopsOwn"].toBool()});
    }
    return windows;
}

QJsonArray HeadlessDesktop::KWinStack() const
{
    // Each run needs a name of its own: KWin keeps a script by its name until it is unloaded.
    static int runs = 0;
    const QString name = Format("solvane-windows-{0}", ++runs);
    const QString mark = name + ": ";
    const File script = MakeFile(name + ".js", Format(KWinScript, mark).toUtf8());
    const int id =
        CallOnSessionBus("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript", {script.Path(), name})
            .arguments()
            .value(0)
            .toInt();
    const auto unload = qScopeGuard([&] {
        std::ignore = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript")
            << name);
    });
    CallOnSessionBus("org.kde.KWin", '/' + ToText(id), "org.kde.kwin.Script", "run");
    const auto printed = [&] { return m_kwin->Errors().section(mark, 1, 1).section('\n', 0, 0); };
    Await("KWin's list of windows", [&] { return !printed().isEmpty(); });
    return QJsonDocument::fromJson(printed().toUtf8()).array();
}

ChildProcess HeadlessDesktop::Launch(const QString& program, const QStringList& arguments) const
{
    ShareHome();
    const QStringList command = AsUser(program, arguments);
    return ChildProcess(command.first(), command.mid(1));
}

ChildProcess& HeadlessDesktop::Start(const QString& program, const QStringList& arguments)
{
    return m_processes.emplace_back(program, arguments);
}

void HeadlessDesktop::StartXServer()
{
    ChildProcess& server = Start("Xvfb",
                                 {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", Home().Path(), "-screen",
                                  "0", Format("{0}x{1}x24", Size.width(), Size.height())});
    Await("Xvfb", [&] { return server.Output().endsWith('\n'); });
    qputenv("DISPLAY", ':' + server.Output().trimmed().toUtf8());
}

// Unlike a `PrivateBus` it starts services on demand, which the desktops rely on. It runs as the desktop's user, and
// so do the services.
void HeadlessDesktop::StartSessionBus()
{
    qputenv("NO_AT_BRIDGE", "1");
    qputenv("GIO_USE_VFS", "local");
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QString configuration =
        m_user.isEmpty() ? "--session" : "--config-file=" + MakeFile("session-bus.conf", SessionBusAllowingRoot).Path();
    ShareHome();
    const QStringList command =
        AsUser("dbus-daemon", {configuration, "--nofork", "--print-address", "--address=" + address});
    ChildProcess& bus = Start(command.first(), command.mid(1));
    Await("The session bus", [&] { return bus.Output().contains("guid="); });
}

void HeadlessDesktop::MakeUser()
{
    // Its home is the test's, which holds the session's bus, settings and runtime files.
    const QString name = Format("solvane-test-{0}", getpid());
    Run("useradd",
        {"--system", "--user-group", "--no-create-home", "--home-dir", Home().Path(), "--shell", "/usr/sbin/nologin",
         name});
    m_user = name;
}

// As though the user had written it: the test writes the settings and pictures that the user's programs read and
// change.
void HeadlessDesktop::ShareHome() const
{
    if (!m_user.isEmpty())
        Run("chown", {"--recursive", m_user + ':' + m_user, Home().Path()});
}

QStringList HeadlessDesktop::AsUser(const QString& program, const QStringList& arguments) const
{
    if (m_user.isEmpty())
        return QStringList{program} + arguments;
    // The parent's death signal is forgotten once the user changes.
    return QStringList{"setpriv", "--reuid", m_user, "--regid", m_user, "--clear-groups", "--pdeathsig=KILL", program}
    + arguments;
}

} // namespace Orvinel::SolvaneApp::Testing
