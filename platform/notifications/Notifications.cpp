#include "platform/notifications/Notifications.h"

#include "platform/notifications/NotificationServer.h"

namespace Orvinel::SolvaneApp::Platform::Notifications {

void Send(const Notification& notification)
{
    NotificationServer::Post(notification);
}

} // namespace Orvinel::SolvaneApp::Platform::Notifications
