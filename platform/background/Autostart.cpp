/*
 * Finds, judges and writes the XDG autostart entry that starts the agent at login. Both public
 * functions read the one entry that the lookup finds first, so a user's copy hides a package's.
 */
#include "platform/background/Autostart.h"

#include "platform/base/Text.h"
#include "platform/storage/AtomicFile.h"
#include "platform/system/DesktopEntry.h"
#include "platform/system/IniFile.h"
#include "platform/system/Package.h"
#include "platform/system/TextCatalogue.h"

#include <QStandardPaths>

namespace Orvinel::SolvaneApp::Platform {
namespace {

Properties ReadEntry()
{
    const QString path =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, Format("autostart/{0}", Autostart::EntryName));
    return path.isEmpty() ? Properties() : ReadIniGroup(path, "Desktop Entry");
}

} // namespace

bool Autostart::IsDisabled()
{
    const Properties entry = ReadEntry();
    // A missing entry gives no values here, so it counts as not disabled.
    return entry.Get("Hidden") == "true" || entry.Get("X-GNOME-Autostart-enabled") == "false"
        || entry.Get("X-MATE-Autostart-enabled") == "false";
}

// Ask IsDisabled first, as RequestAsync does: a rewrite starts from fresh text and carries over
// nothing of the old entry, a user's switch-off included.
void Autostart::Ensure(const QString& agentPath)
{
    const Properties entry = ReadEntry();
    const QString program = entry.Get("TryExec");
    // An entry without TryExec is never taken as moved, and one that names another path is left
    // alone while that program can still be found.
    const bool hasMoved = !program.isEmpty() && program != DesktopEntry::AsValue(agentPath)
        && QStandardPaths::findExecutable(program).isEmpty();
    if (!entry.IsEmpty() && !hasMoved)
        return;

    const Folder configuration(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString text = DesktopEntry::TextOf({
        .Name = Package::DisplayName,
        .Comment = TextCatalogue::Find("Agent/AutostartComment"),
        .Program = agentPath,
    });
    WriteAtomically(configuration.FolderNamed("autostart").Create().FileNamed(EntryName), text.toUtf8());
}

} // namespace Orvinel::SolvaneApp::Platform
