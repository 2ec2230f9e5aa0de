/*
 * Turns ActionInvoked signals from the session bus into Invoked events. Each signal is matched, by
 * the sender's unique name and the id, against the records that PostedNotification::At reads, and
 * ActionOf translates the key.
 */
#include "platform/notifications/NotificationListener.h"

#include "platform/base/Async.h"
#include "platform/notifications/NotificationServer.h"
#include "platform/notifications/PostedNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace Orvinel::SolvaneApp::Platform {

NotificationListener::NotificationListener()
{
    // The empty service name subscribes to every sender; OnActionInvoked does the filtering.
    QDBusConnection::sessionBus().connect({}, NotificationServer::Path, NotificationServer::Name, "ActionInvoked", this,
                                          SLOT(OnActionInvoked(uint, QString, QDBusMessage)));
}

void NotificationListener::OnActionInvoked(uint id, const QString& key, const QDBusMessage& message)
{
    try {
        // Anybody can send this signal, but the bus vouches for the sender's name.
        for (const PostedNotification& posted : PostedNotification::At(message.service())) {
            if (const auto action = posted.Content.ActionOf(key); action && posted.Id == id)
                Invoked.Raise(posted.Content, *action);
        }
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

} // namespace Orvinel::SolvaneApp::Platform
