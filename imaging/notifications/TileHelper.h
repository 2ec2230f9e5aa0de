#pragma once

#include <QCoroTask>
#include <QString>

/// The pinning of pages. No desktop here draws live tiles, so a pinned page is a launcher and shows no picture.
namespace Orvinel::SolvaneApp::Imaging::TileHelper {

/// Whether the tile was pinned, or removed. A blank id throws `ArgumentException`; a launcher that cannot be written or
/// removed gives false, with the reason on standard error.
QCoro::Task<bool> PinSecondaryTileAsync(QString tileId, QString displayName);
QCoro::Task<bool> UnpinSecondaryTileAsync(QString tileId);

} // namespace Orvinel::SolvaneApp::Imaging::TileHelper
