/*
 * Finds a settings program for a page by walking a table of desktops from top to bottom. Rows of
 * other desktops are skipped, and the first remaining row whose program is installed decides the
 * result.
 */
#include "platform/shell/SystemSettings.h"

#include "platform/system/Launcher.h"

#include <QStandardPaths>

#include <array>

namespace Orvinel::SolvaneApp::Platform::SystemSettings {

namespace {

struct Programs {
    /// As in XDG_CURRENT_DESKTOP; null for any desktop.
    const char* Desktop;
    /// A command for each page, in the order of `Page`; empty where the desktop has none.
    std::array<const char*, 6> Commands;
};

// The row for any desktop must stay last, since an earlier place would put it before the desktop's
// own programs.
const Programs Table[] = {
    {"GNOME",
     {"gnome-control-center background", "gnome-control-center privacy", "gnome-control-center background",
      "gnome-control-center network", "gnome-control-center power", "gnome-tweaks"}},
    {"KDE",
     {"systemsettings kcm_lookandfeel", "systemsettings kcm_screenlocker", "systemsettings kcm_colors",
      "systemsettings kcm_networkmanagement", "systemsettings kcm_powerdevilprofilesconfig",
      "systemsettings kcm_autostart"}},
    {"XFCE",
     {"xfdesktop-settings", "xfce4-screensaver-preferences", "xfce4-appearance-settings", "",
      "xfce4-power-manager-settings", "xfce4-session-settings"}},
    {"X-Cinnamon",
     {"cinnamon-settings backgrounds", "cinnamon-settings screensaver", "cinnamon-settings themes",
      "cinnamon-settings network", "cinnamon-settings power", "cinnamon-settings startup"}},
    {"MATE",
     {"mate-appearance-properties --show-page=background", "mate-screensaver-preferences",
      "mate-appearance-properties --show-page=theme", "", "mate-power-preferences", "mate-session-properties"}},
    {nullptr, {"", "", "lxappearance", "nm-connection-editor", "", ""}},
};

} // namespace

bool Open(Page page)
{
    // The variable may list several names: "ubuntu:GNOME" matches the GNOME row.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':');
    for (const Programs& programs : Table) {
        if (programs.Desktop && !desktops.contains(programs.Desktop, Qt::CaseInsensitive))
            continue;
        // The page's number is the index, so `Page` and the commands must keep the same order.
        // Splitting at spaces makes "systemsettings kcm_colors" a program and one argument, so no
        // argument can itself contain a space.
        const QStringList command = QString(programs.Commands.at(static_cast<size_t>(page))).split(' ');
        // An empty or uninstalled command moves on to later rows: Network on XFCE has none and so
        // reaches nm-connection-editor. Once a program is found, the result of its launch is
        // final.
        if (!command.first().isEmpty() && !QStandardPaths::findExecutable(command.first()).isEmpty())
            return LaunchDetached(command.first(), command.mid(1));
    }
    return false;
}

} // namespace Orvinel::SolvaneApp::Platform::SystemSettings
