#include "tests/desktops/HeadlessDesktop.h"

#include "tests/support/TestPictures.h"
#include "tests/support/Testing.h"

#include <QDBusConnectionInterface>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvinel::SolvaneApp::Testing {
namespace {

constexpr uid_t Nobody = 65534;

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

/// The children of the root window that are mapped, each as xwininfo describes it: its id, name, class and place. A
/// window manager's frames are among them, and with no window manager the windows themselves.
QStringList MappedX11Windows()
{
    const auto root = HeadlessDesktop::Run("xwininfo", {"-root", "-children"}).split('\n');
    const auto mapped = HeadlessDesktop::Run("xdotool", {"search", "--maxdepth", "1", "--onlyvisible", ""}).split('\n');
    QStringList windows;
    for (const QString& id : mapped) {
        const QString hex = "0x" + QString::number(id.toULongLong(), 16);
        // xdotool counts the root window too, which xwininfo lists only above its children.
        for (const QString& line : root) {
            if (line.startsWith("     " + hex + ' '))
                windows << line.trimmed();
        }
    }
    return windows;
}

/// The views in sway's tree, tiled or floating, each by its id, application and title.
QStringList SwayViews(const QJsonObject& node)
{
    QStringList views;
    if (node.contains("pid"))
        views << Format("{0} {1} \"{2}\"", node["id"].toInteger(), node["app_id"].toString(), node["name"].toString());
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node[children].toArray())
            views << SwayViews(child.toObject());
    }
    return views;
}

} // namespace

HeadlessDesktop::~HeadlessDesktop()
{
    // Asked before they are killed, they take their helpers and sockets with them.
    for (; !m_processes.empty(); m_processes.pop_back()) {
        m_processes.back().Signal(SIGTERM);
        std::ignore = Eventually([this] { return !m_processes.back().IsRunning(); }, 5s);
    }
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
    Run("gsettings", {"set", "org.gnome.shell", "welcome-dialog-last-shown-version", "'999'"});
    ChildProcess& shell = Start("gnome-shell", {"--x11", "--sm-disable"});
    Await("GNOME Shell", [&] { return shell.Errors().contains("GNOME Shell started"); });

    // It starts in the overview, which shows the background only in small.
    Run("gdbus",
        {"call", "--session", "--dest=org.gnome.Shell", "--object-path=/org/gnome/Shell",
         "--method=org.freedesktop.DBus.Properties.Set", "org.gnome.Shell", "OverviewActive", "<false>"});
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
    qunsetenv("GSETTINGS_BACKEND");
    StartBareX11();
    // The shell composites with Mesa's software renderer. It shows the root window's picture, which the settings
    // daemon's background plug-in paints at login. Started here without a session manager, that paints nothing.
    ChildProcess& shell = Start("cinnamon", {"--replace"});
    Await("Cinnamon", [&] { return shell.Errors().contains("Cinnamon started"); });
    Start("csd-background");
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
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return ReadFrameBuffer(Home().File("Xvfb_screen0").ReadAll());
    const auto file = Home().File("screenshot.ppm");
    Run("grim", {"-t", "ppm", file.Path()});
    return QImage(file.Path());
}

QStringList HeadlessDesktop::TopLevelWindows() const
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return MappedX11Windows();
    return SwayViews(QJsonDocument::fromJson(Run("swaymsg", {"--raw", "--type", "get_tree"}).toUtf8()).object());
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

// Unlike a `PrivateBus` it starts services on demand, which the desktops rely on.
void HeadlessDesktop::StartSessionBus()
{
    qputenv("NO_AT_BRIDGE", "1");
    qputenv("GIO_USE_VFS", "local");
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    ChildProcess& bus = Start("dbus-daemon", {"--session", "--nofork", "--print-address", "--address=" + address});
    Await("The session bus", [&] { return bus.Output().contains("guid="); });
}

} // namespace Orvinel::SolvaneApp::Testing
