#pragma once

#include "platform/storage/File.h"

namespace Orvinel::SolvaneApp::Platform {

/// What one tile keeps. No desktop draws tiles and nothing here fills them, so this is a JSON file for each tile in
/// the state folder, which unpinning empties. Calls throw `FileSystemException`.
class TileUpdater {
public:
    /// The empty id is the application's own tile. Throws `InvalidArgument` for one that is no plain name.
    explicit TileUpdater(const QString& tileId = {});

    /// Whether there is a place to keep notifications in.
    bool IsEnabled() const;

    /// Empties the tile's file, where there is one, and keeps its queue switch.
    void Clear() const;

private:
    File m_file;
};

} // namespace Orvinel::SolvaneApp::Platform
