#include "platform/desktop/KnownDesktops.h"

#include "platform/desktop/GSettingsDesktop.h"
#include "platform/desktop/PcmanfmDesktop.h"
#include "platform/desktop/PlasmaDesktop.h"
#include "platform/desktop/SwayDesktop.h"
#include "platform/desktop/X11Desktop.h"
#include "platform/desktop/XfceDesktop.h"

namespace Orvinel::SolvaneApp::Platform::KnownDesktops {
namespace {

template <typename Environment, const auto&... Arguments>
std::unique_ptr<DesktopEnvironment> Make()
{
    return std::make_unique<Environment>(Arguments...);
}

std::unique_ptr<DesktopEnvironment> Unsupported()
{
    return nullptr;
}

/// A desktop is known by a name in XDG_CURRENT_DESKTOP. Its class sets its pictures and chooses the lock-screen
/// page's notice.
const struct {
    QStringList Names;
    std::unique_ptr<DesktopEnvironment> (*Create)();
} Rows[] = {
    {{"GNOME", "Budgie", "ubuntu", "Unity", "Pantheon"}, Make<GSettingsDesktop, GnomeSchemas>},
    {{"X-Cinnamon", "Cinnamon"}, Make<GSettingsDesktop, CinnamonSchemas>},
    {{"MATE"}, Make<GSettingsDesktop, MateSchemas>},
    {{"KDE"}, Make<PlasmaDesktop>},
    {{"XFCE"}, Make<XfceDesktop>},
    {{"sway"}, Make<SwayDesktop>},
    {{"LXQt"}, Make<PcmanfmDesktop, LxqtProgram>},
    {{"LXDE"}, Make<PcmanfmDesktop, LxdeProgram>},
    // These cover the root window with one of their own, so painting it would succeed and show nothing.
    {{"Deepin", "DDE", "Enlightenment", "UKUI", "TDE"}, Unsupported},
};

} // namespace

std::unique_ptr<DesktopEnvironment> Detect()
{
    for (const QString& name : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':')) {
        for (const auto& desktop : Rows) {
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

std::vector<std::unique_ptr<DesktopEnvironment>> All()
{
    std::vector<std::unique_ptr<DesktopEnvironment>> desktops;
    for (const auto& desktop : Rows) {
        if (auto environment = desktop.Create())
            desktops.push_back(std::move(environment));
    }
    desktops.push_back(Make<X11Desktop>());
    return desktops;
}

} // namespace Orvinel::SolvaneApp::Platform::KnownDesktops
