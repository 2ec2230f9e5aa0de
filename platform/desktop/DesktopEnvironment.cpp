/*
 * Chooses the desktop class for the session from its environment variables. The names in
 * XDG_CURRENT_DESKTOP are looked up in a table whose rows each pair names with a function that
 * makes the object. Only when no name has a row do the variables of Sway and X11 decide. Null
 * means that no supported desktop was found.
 */
#include "platform/desktop/DesktopEnvironment.h"

#include "platform/desktop/GSettingsDesktop.h"
#include "platform/desktop/PcmanfmDesktop.h"
#include "platform/desktop/PlasmaDesktop.h"
#include "platform/desktop/SwayDesktop.h"
#include "platform/desktop/X11Desktop.h"
#include "platform/desktop/XfceDesktop.h"

namespace Orvinel::SolvaneApp::Platform {
namespace {

// The arguments are template parameters, so each instance is a plain function without parameters
// and fits the table's `Create` pointer.
template <typename Environment, const auto&... Arguments>
std::unique_ptr<DesktopEnvironment> Make()
{
    return std::make_unique<Environment>(Arguments...);
}

std::unique_ptr<DesktopEnvironment> Unsupported()
{
    return nullptr;
}

const struct {
    QStringList Names;
    std::unique_ptr<DesktopEnvironment> (*Create)();
} KnownDesktops[] = {
    {{"GNOME", "Budgie", "ubuntu", "Unity", "Pantheon"}, Make<GSettingsDesktop, GnomeSchemas>},
    {{"X-Cinnamon", "Cinnamon"}, Make<GSettingsDesktop, CinnamonSchemas>},
    {{"MATE"}, Make<GSettingsDesktop, MateSchemas>},
    {{"KDE"}, Make<PlasmaDesktop>},
    {{"XFCE"}, Make<XfceDesktop>},
    {{"sway"}, Make<SwayDesktop>},
    {{"LXQt"}, Make<LxqtDesktop>},
    {{"LXDE"}, Make<LxdeDesktop>},
    // These cover the root window with one of their own, so painting it would succeed and show nothing.
    {{"Deepin", "DDE", "Enlightenment", "UKUI", "TDE"}, Unsupported},
};

} // namespace

std::unique_ptr<DesktopEnvironment> DesktopEnvironment::Detect()
{
    // The session's order of names decides, not the table's: "ubuntu:GNOME" is settled by
    // "ubuntu".
    for (const QString& name : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':')) {
        for (const auto& desktop : KnownDesktops) {
            // A row with `Unsupported` ends the search with null, so such a desktop never reaches
            // the X11 fallback below.
            if (desktop.Names.contains(name, Qt::CaseInsensitive))
                return desktop.Create();
        }
    }
    if (!qEnvironmentVariableIsEmpty("SWAYSOCK"))
        return Make<SwayDesktop>();
    // Under Wayland, DISPLAY is Xwayland's, whose root window nobody sees.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return Make<X11Desktop>();
    return nullptr;
}

} // namespace Orvinel::SolvaneApp::Platform
