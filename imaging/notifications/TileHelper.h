#pragma once

#include "data/pictures/IPicture.h"

/// The daily pictures on the tiles, and the pinning of pages. The empty tile id is the main tile. Systems from 21H1 on
/// have no live tiles: there only pinning and unpinning do anything.
namespace Orvinel::SolvaneApp::Imaging::TileHelper {

/// Clears the main tile and those of the daily sources, and fills them from the sources whose tile switch is on.
void ForceUpdateAppTiles();

/// These do nothing without a picture, or for a tile that is not pinned.
void UpdateAppTileWithTextAndImage(const QString& tileId, const std::shared_ptr<Data::IPicture>& picture,
                                   const QString& tag);
void UpdateAppTileWithImage(const QString& tileId, const std::shared_ptr<Data::IPicture>& picture, const QString& tag);

/// Whether the tile was pinned, or removed. A blank id throws `ArgumentException`; a launcher that cannot be written or
/// removed gives false, with the reason on standard error.
QCoro::Task<bool> PinSecondaryTileAsync(QString tileId, QString displayName);
QCoro::Task<bool> UnpinSecondaryTileAsync(QString tileId);

} // namespace Orvinel::SolvaneApp::Imaging::TileHelper
