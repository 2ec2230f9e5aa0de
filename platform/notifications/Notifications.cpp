/*
 * Tries the agent first and posts from this process if that gives false; an exception from the
 * agent's side passes through.
 */
#include "platform/notifications/Notifications.h"

#include "platform/notifications/NotificationRelay.h"
#include "platform/notifications/NotificationServer.h"

namespace Orvinel::SolvaneApp::Platform::Notifications {

void Send(const Notification& notification)
{
    if (!NotificationRelay::TrySend(notification))
        NotificationServer::Post(notification);
}

} // namespace Orvinel::SolvaneApp::Platform::Notifications
