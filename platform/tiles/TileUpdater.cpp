/*
 * Stores a tile's notifications and its queue setting as JSON, oldest first. Changes read the
 * file, alter the tile in memory and write it back whole, so nothing is cached between calls.
 * Reading drops what has expired, and writing drops what exceeds the tile's capacity.
 */
#include "platform/tiles/TileUpdater.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/KnownFolders.h"
#include "platform/system/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Orvinel::SolvaneApp::Platform {
namespace {

constexpr size_t QueueLength = 5;

struct Tile {
    bool HasQueue = false;
    std::vector<TileNotification> Notifications;
};

/// A damaged file reads as an empty tile.
Tile Read(const StorageFile& file)
{
    const QJsonDocument stored = QJsonDocument::fromJson(file.Exists() ? file.ReadAll() : QByteArray());
    Tile tile{stored["queue"].toBool()};
    for (const QJsonValue entry : stored["notifications"].toArray()) {
        // An empty or unreadable date parses as invalid, which counts as never expiring, so the
        // entry stays.
        const auto expiration = QDateTime::fromString(entry["expires"].toString(), Qt::ISODate);
        if (!expiration.isValid() || expiration > Clock::Now())
            tile.Notifications.push_back({entry["content"].toString(), expiration, entry["tag"].toString()});
    }
    return tile;
}

void Write(const StorageFile& file, const Tile& tile)
{
    // Of seven notifications the last five are kept with the queue and the last one without it. An
    // empty tile keeps zero, so the span never reaches past its start.
    const size_t kept = std::min(tile.Notifications.size(), tile.HasQueue ? QueueLength : 1);
    QJsonArray entries;
    for (const TileNotification& notification : std::span(tile.Notifications).last(kept)) {
        entries.append(QJsonObject{{"content", notification.Content},
                                   {"expires", notification.ExpirationTime.toUTC().toString(Qt::ISODate)},
                                   {"tag", notification.Tag}});
    }
    WriteAtomically(file, QJsonDocument(QJsonObject{{"queue", tile.HasQueue}, {"notifications", entries}}).toJson());
}

} // namespace

// The prefix keeps ids apart from the application's own file: a tile "main" is stored in
// "pinned-main.json".
TileUpdater::TileUpdater(const QString& tileId)
    : m_file(KnownFolders::State().Folder("tiles").Create().File(tileId.isEmpty() ? "main.json"
                                                                                  : "pinned-" + tileId + ".json"))
{
}

bool TileUpdater::IsEnabled() const
{
    return QFileInfo(m_file.Parent().Path()).isWritable();
}

void TileUpdater::EnableNotificationQueue(bool enable) const
{
    // The exchange yields the old setting, so the file is written only on a change. Turning the
    // queue off also cuts the stored notifications to the latest one.
    if (Tile tile = Read(m_file); std::exchange(tile.HasQueue, enable) != enable)
        Write(m_file, tile);
}

void TileUpdater::Update(const TileNotification& notification) const
{
    Tile tile = Read(m_file);
    // The replacement is appended at the end, so it counts as the newest rather than taking the
    // old one's position.
    if (!notification.Tag.isEmpty())
        std::erase_if(tile.Notifications, [&](const auto& other) { return other.Tag == notification.Tag; });
    tile.Notifications.push_back(notification);
    Write(m_file, tile);
}

void TileUpdater::Clear() const
{
    // The queue setting outlives the clearing. Without a file there is nothing to clear, and none
    // is made.
    if (m_file.Exists())
        Write(m_file, {.HasQueue = Read(m_file).HasQueue});
}

std::vector<TileNotification> TileUpdater::Notifications() const
{
    return Read(m_file).Notifications;
}

} // namespace Orvinel::SolvaneApp::Platform
