/*
 * Carries a notification as JSON from one process to the agent over the session bus. TrySend is
 * the sender's side and PostNotification the agent's. A failure to post comes back as the
 * NotPosted error, which TrySend throws again with its text; other errors give false.
 */
#include "platform/notifications/NotificationRelay.h"

#include "platform/base/Exceptions.h"
#include "platform/notifications/NotificationServer.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace Orvinel::SolvaneApp::Platform {
namespace {

constexpr char Path[] = "/org/orvinel/Solvane/Agent";
constexpr char NotPosted[] = "org.orvinel.Solvane.Error.NotPosted";

} // namespace

NotificationRelay::NotificationRelay()
{
    auto bus = QDBusConnection::sessionBus();
    // The object comes before the name, so a caller that finds the name finds the object too.
    if (bus.registerObject(Path, this, QDBusConnection::ExportAllSlots))
        bus.registerService(Name);
}

bool NotificationRelay::TrySend(const Notification& notification)
{
    auto call = QDBusMessage::createMethodCall(Name, Path, Name, "PostNotification");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call << notification.ToJson());
    if (reply.errorName() == NotPosted)
        throw Exception(reply.errorMessage());
    return reply.type() == QDBusMessage::ReplyMessage;
}

void NotificationRelay::PostNotification(const QByteArray& json)
{
    try {
        NotificationServer::Post(Notification::FromJson(json));
    } catch (const std::exception& error) {
        sendErrorReply(NotPosted, MessageOf(error));
    }
}

} // namespace Orvinel::SolvaneApp::Platform
