#pragma once

#include "platform/storage/StorageItem.h"

#include <QDateTime>

#include <vector>

namespace Orvinel::SolvaneApp::Platform {

struct TileNotification {
    /// A `<tile>` document.
    QString Content;
    /// Invalid for one that never expires.
    QDateTime ExpirationTime;
    /// In a queue it takes the place of the one with the same tag. Empty replaces nothing.
    QString Tag;
};

/// What one tile has to show. No desktop draws this, so it is kept in the state folder, a JSON file for each tile.
/// Calls throw `FileSystemException`.
class TileUpdater {
public:
    /// The empty id is the application's own tile. Throws `ArgumentException` for one that is no plain name.
    explicit TileUpdater(const QString& tileId = {});

    /// Whether there is a place to keep notifications in.
    bool IsEnabled() const;

    /// With the queue a tile keeps its five latest notifications, without it only one.
    void EnableNotificationQueue(bool enable) const;
    void Update(const TileNotification& notification) const;
    void Clear() const;

    /// Those that have not expired, oldest first.
    std::vector<TileNotification> Notifications() const;

private:
    StorageFile m_file;
};

} // namespace Orvinel::SolvaneApp::Platform
