#include "platform/notifications/PostedNotification.h"

#include "platform/base/Exceptions.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"

#include <QDBusConnectionInterface>
#include <QJsonDocument>
#include <QJsonObject>

namespace Orvinel::SolvaneApp::Platform {
namespace {

Folder NotificationsFolder()
{
    return XdgFolders::State().FolderNamed("notifications").Create();
}

/// Unique names start afresh with every login, so they count only together with this.
QString BusId()
{
    static const QString Id = QDBusReply<QString>(QDBusConnection::sessionBus().interface()->call("GetId"));
    return Id;
}

} // namespace

std::vector<PostedNotification> PostedNotification::At(const QString& server)
{
    std::vector<PostedNotification> posted;
    for (const File& file : NotificationsFolder().Files()) {
        try {
            const QJsonDocument record = QJsonDocument::fromJson(file.ReadAll());
            if (record["bus"] == BusId() && record["server"] == server) {
                posted.push_back({server, static_cast<uint>(record["id"].toInteger()),
                                  Notification::FromJson(record["content"].toString().toUtf8())});
            }
        } catch (const Exception&) {
            // A damaged record costs its own notification's buttons, until the next of its tag replaces it.
        }
    }
    return posted;
}

void PostedNotification::Store() const
{
    const QJsonObject record{
        {"bus", BusId()}, {"server", Server}, {"id", qint64{Id}}, {"content", QString::fromUtf8(Content.ToJson())}};
    WriteAtomically(NotificationsFolder().FileNamed("tag-" + QUrl::toPercentEncoding(Content.Tag) + ".json"),
                    QJsonDocument(record).toJson());
}

} // namespace Orvinel::SolvaneApp::Platform
