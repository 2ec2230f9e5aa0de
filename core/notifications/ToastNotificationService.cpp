#include "core/notifications/ToastNotificationService.h"

#include "core/telemetry/Telemetry.h"
#include "platform/notifications/NotificationServer.h"
#include "platform/notifications/Notifications.h"

namespace Orvinel::SolvaneApp::Core::ToastNotificationService {

using namespace Platform;

bool AreNotificationsEnabled()
{
    return NotificationServer::IsAvailable();
}

void Show(const ToastNotification& toast)
{
    try {
        if (AreNotificationsEnabled())
            Notifications::Send(toast.Translate());
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::TOH001,
                                  {{"doc", toast.Content}, {"tag", toast.Tag}, {"group", ""}});
    }
}

} // namespace Orvinel::SolvaneApp::Core::ToastNotificationService
