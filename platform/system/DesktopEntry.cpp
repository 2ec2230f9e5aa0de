#include "platform/system/DesktopEntry.h"

#include "platform/base/Text.h"
#include "platform/system/Package.h"

namespace Orvinel::SolvaneApp::Platform {
namespace {

const char LauncherPattern[] = R"([Desktop Entry]
Type=Application
Name={0}
Comment={1}
Icon={2}
TryExec={3}
Exec={4}
)";

} // namespace

QString DesktopEntry::TextOf(const Launcher& launcher)
{
    QString command = ExecLine(launcher.Program);
    if (!launcher.Arguments.isEmpty())
        command += ' ' + launcher.Arguments;
    return Format(LauncherPattern, AsValue(launcher.Name), AsValue(launcher.Comment), Package::ApplicationId,
                  AsValue(launcher.Program), command)
        + launcher.Extra;
}

} // namespace Orvinel::SolvaneApp::Platform
