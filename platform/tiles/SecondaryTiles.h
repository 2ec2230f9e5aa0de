#pragma once

#include <QString>

/// Pages pinned to the desktop's application menu. Each is a launcher that starts `solvane` with the tile's id.
/// An id consists of letters, digits and "_".
namespace Orvinel::SolvaneApp::Platform::SecondaryTiles {

bool Exists(const QString& tileId);

/// Throws `ArgumentException` for an id of another form, and `FileSystemException`.
void Pin(const QString& tileId, const QString& displayName);

/// Removes the launcher and the tile's notifications. False when it was not pinned.
bool Unpin(const QString& tileId);

} // namespace Orvinel::SolvaneApp::Platform::SecondaryTiles
