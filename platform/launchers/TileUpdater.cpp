/*
 * Maps a tile id to a JSON file in the state folder, which the constructor creates, and resets
 * that file while carrying its queue flag over.
 */
#include "platform/launchers/TileUpdater.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Orvinel::SolvaneApp::Platform {

// The prefix keeps the names apart: an id of "main" gives "pinned-main.json", never the
// application's own "main.json".
TileUpdater::TileUpdater(const QString& tileId)
    : m_file(XdgFolders::State().FolderNamed("tiles").Create().FileNamed(
          tileId.isEmpty() ? "main.json" : "pinned-" + tileId + ".json"))
{
}

bool TileUpdater::IsEnabled() const
{
    return QFileInfo(m_file.Parent().Path()).isWritable();
}

void TileUpdater::Clear() const
{
    if (!m_file.Exists())
        return;
    // A damaged file reads as a tile without the queue.
    const bool hasQueue = QJsonDocument::fromJson(m_file.ReadAll())["queue"].toBool();
    WriteAtomically(m_file, QJsonDocument(QJsonObject{{"queue", hasQueue}, {"notifications", QJsonArray()}}).toJson());
}

} // namespace Orvinel::SolvaneApp::Platform
