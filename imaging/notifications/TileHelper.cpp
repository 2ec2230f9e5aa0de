/*
 * Pins secondary tiles and removes them again, turning file errors into a printed line and false.
 * Both operations clean the id through CheckedId, so " a " and "a" mean the same tile.
 */
#include "imaging/notifications/TileHelper.h"

#include "platform/base/Async.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/tiles/SecondaryTiles.h"

namespace Orvinel::SolvaneApp::Imaging::TileHelper {
namespace {

QString CheckedId(const QString& tileId)
{
    if (IsBlank(tileId))
        throw ArgumentException("tileId");
    return tileId.trimmed();
}

} // namespace

QCoro::Task<bool> PinSecondaryTileAsync(QString tileId, QString displayName)
{
    try {
        // CheckedId runs before the platform call, so a blank id writes nothing. Its exception is
        // not caught here and surfaces when the task is awaited.
        Platform::SecondaryTiles::Pin(CheckedId(tileId), displayName);
        co_return true;
    } catch (const FileSystemException& error) {
        PrintFailure(error);
        co_return false;
    }
}

QCoro::Task<bool> UnpinSecondaryTileAsync(QString tileId)
{
    try {
        co_return Platform::SecondaryTiles::Unpin(CheckedId(tileId));
    } catch (const FileSystemException& error) {
        PrintFailure(error);
        co_return false;
    }
}

} // namespace Orvinel::SolvaneApp::Imaging::TileHelper
