#pragma once

#include "tests/desktops/TopLevelWindows.h"
#include "tests/support/ChildProcess.h"

#include <QImage>
#include <QJsonArray>

#include <sys/types.h>

#include <list>
#include <set>
#include <vector>

namespace Orvinel::SolvaneApp::Testing {

/// A real desktop without a screen, on a session bus of its own. The test and the programs that it starts run in it.
class HeadlessDesktop {
public:
    static constexpr QSize Size{1920, 1080};

    HeadlessDesktop();
    ~HeadlessDesktop();

    // One of these, once.
    void StartBareX11();
    void StartXfce();
    void StartSway();
    void StartGnome();
    /// The window runs as a Wayland client there.
    void StartGnomeOnWayland();
    void StartBudgie();
    void StartPlasma();
    /// The window runs as a Wayland client there.
    void StartPlasmaOnWayland();
    void StartLxqt();
    void StartLxde();
    void StartMate();
    /// As a user made for it, since its desktop refuses root. Skips the test where only root could make one.
    void StartCinnamon();

    /// A GNOME Shell extension through which a test learns what the shell tells nobody else.
    struct ShellExtension {
        const char* Uuid;
        const char* Name;
        const char* Description;
        /// Its extension.js.
        const char* Code;
    };

    /// Gives GNOME Shell on Wayland one more extension, enabled beside the desktop tests' own. Before it starts.
    void AddShellExtension(const ShellExtension& extension);

    /// Ends pcmanfm-qt's desktop and starts another, as the next login would.
    void RestartLxqt();

    /// Starts a program that ends with the desktop, and waits until it has taken the name on the session bus.
    void StartService(const QString& name, const QString& program, const QStringList& arguments = {});

    /// Runs a program to its end, and gives its output. Throws when it fails.
    static QString Run(const QString& program, const QStringList& arguments);

    /// Starts a program as the desktop's own user, with what the test has written so far in the home made theirs.
    /// That is the test's own user, unless the desktop refuses root.
    ChildProcess Launch(const QString& program, const QStringList& arguments = {}) const;

    /// The whole screen as the desktop shows it, its own panels and icons included.
    QImage Screenshot() const;

    /// The top-level windows that the screen shows, the desktop's own background and panels apart from the others.
    TopLevelWindows::Count TopLevelWindows() const;

    /// The windows as the compositor stacks them, lowest first, each by its id, class and title in a line. On GNOME and
    /// Plasma on Wayland, and on X11 with a window manager; throws elsewhere.
    QStringList StackedWindows() const;
    /// The line of `StackedWindows()` that has the keyboard's focus; empty when none has it.
    QString ActiveWindow() const;

private:
    enum class Compositor { XServer, Sway, GnomeShell, KWin };

    struct Window {
        QString Line;
        bool IsActive = false;
        /// Its background or a panel.
        bool IsDesktopsOwn = false;
    };

    ChildProcess& Start(const QString& program, const QStringList& arguments = {});
    void StartXServer();
    void StartSessionBus();
    void MakeUser();
    void ShareHome() const;
    QStringList AsUser(const QString& program, const QStringList& arguments) const;
    std::vector<Window> Windows() const;
    QJsonArray KWinStack() const;

    /// The processes whose parent this process is.
    static std::set<pid_t> Children();

    std::list<ChildProcess> m_processes;
    /// The test's own, started before the desktop, which outlive it.
    const std::set<pid_t> m_earlierChildren;
    Compositor m_compositor = Compositor::XServer;
    const ChildProcess* m_kwin = nullptr;
    std::vector<ShellExtension> m_shellExtensions;
    /// The user made for the desktop; empty when it runs as the test's own.
    QString m_user;
};

} // namespace Orvinel::SolvaneApp::Testing
