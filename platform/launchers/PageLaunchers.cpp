/*
 * Keeps one desktop-entry file for a pinned page in the user's applications folder, and that
 * file's existence is the only record of the pin. The functions work its path out anew from the
 * page id, so nothing is cached between calls. An id is checked before a path is built from it:
 * `Pin` throws for a malformed one, while `Exists` and `Unpin` answer false.
 */
#include "platform/launchers/PageLaunchers.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/storage/AtomicFile.h"
#include "platform/system/DesktopEntry.h"
#include "platform/system/Package.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace Orvinel::SolvaneApp::Platform::PageLaunchers {
namespace {

/// An id becomes part of a file name and of a command line.
bool IsValid(const QString& pageId)
{
    // `\z`, unlike `$`, also refuses an id that ends in a newline, and the `+` refuses an empty
    // one.
    static const QRegularExpression Valid(R"(\A[A-Za-z0-9_]+\z)");
    return Valid.match(pageId).hasMatch();
}

QString LaunchersPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

File Launcher(const QString& pageId)
{
    return Folder(LaunchersPath()).FileNamed(Format("{0}.{1}.desktop", Package::ApplicationId, pageId));
}

} // namespace

bool Exists(const QString& pageId)
{
    return IsValid(pageId) && Launcher(pageId).Exists();
}

bool CanPin()
{
    // The first pin makes the folder, so where it is missing, the nearest folder that exists decides.
    QFileInfo folder(LaunchersPath());
    // Where only `~/.local` exists, the walk from `~/.local/share/applications` passes `share` and
    // stops at `~/.local`.
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    return folder.isDir() && folder.isWritable();
}

void Pin(const QString& pageId, const QString& displayName)
{
    if (!IsValid(pageId))
        throw InvalidArgument("pageId");

    const QString text = DesktopEntry::TextOf({
        .Name = displayName,
        .Comment = Package::DisplayName,
        .Program = Package::ProgramPath("solvane"),
        .Arguments = pageId,
        .Extra = "Categories=Settings;DesktopSettings;\n",
    });
    const File launcher = Launcher(pageId);
    launcher.Parent().Create();
    WriteAtomically(launcher, text.toUtf8());
}

bool Unpin(const QString& pageId)
{
    if (!Exists(pageId))
        return false;
    Launcher(pageId).Delete();
    return true;
}

} // namespace Orvinel::SolvaneApp::Platform::PageLaunchers
