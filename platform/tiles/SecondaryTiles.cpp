/*
 * Keeps each pinned tile as one desktop entry in the user's applications folder, and the presence
 * of that file is the whole record of the pin. The id is checked before a path is built from it,
 * on pinning, unpinning and asking alike.
 */
#include "platform/tiles/SecondaryTiles.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/storage/AtomicFile.h"
#include "platform/system/DesktopEntry.h"
#include "platform/system/Package.h"
#include "platform/tiles/TileUpdater.h"

#include <QStandardPaths>

namespace Orvinel::SolvaneApp::Platform::SecondaryTiles {
namespace {

/// An id becomes part of a file name and of a command line.
bool IsValid(const QString& tileId)
{
    // The anchors bind the whole text; "$" in place of "\z" would also let a trailing line break
    // through.
    static const QRegularExpression Valid(R"(\A[A-Za-z0-9_]+\z)");
    return Valid.match(tileId).hasMatch();
}

StorageFile Launcher(const QString& tileId)
{
    // The id "m_bing" gives "org.orvinel.Solvane.m_bing.desktop".
    return StorageFolder(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation))
        .File(Format("{0}.{1}.desktop", Package::ApplicationId, tileId));
}

} // namespace

bool Exists(const QString& tileId)
{
    return IsValid(tileId) && Launcher(tileId).Exists();
}

void Pin(const QString& tileId, const QString& displayName)
{
    if (!IsValid(tileId))
        throw ArgumentException("tileId");

    const QString text = DesktopEntry::TextOf({
        .Name = displayName,
        .Comment = Package::DisplayName,
        .Program = Package::ProgramPath("solvane"),
        .Arguments = tileId,
        .Extra = "Categories=Settings;DesktopSettings;\n",
    });
    const StorageFile launcher = Launcher(tileId);
    launcher.Parent().Create();
    WriteAtomically(launcher, text.toUtf8());
}

bool Unpin(const QString& tileId)
{
    if (!Exists(tileId))
        return false;
    // The notifications go first: if clearing throws, the launcher still exists and a second call
    // can finish. In the other order that call would return false and leave them behind.
    TileUpdater(tileId).Clear();
    Launcher(tileId).Delete();
    return true;
}

} // namespace Orvinel::SolvaneApp::Platform::SecondaryTiles
