#include "core/notifications/NotificationService.h"

#include "core/telemetry/Telemetry.h"
#include "platform/notifications/NotificationServer.h"
#include "platform/notifications/Notifications.h"

namespace Orvinel::SolvaneApp::Core::NotificationService {

using namespace Platform;

bool AreNotificationsEnabled()
{
    return NotificationServer::IsAvailable();
}

void Show(const NotificationPayload& payload)
{
    try {
        if (AreNotificationsEnabled())
            Notifications::Send(payload.Translate());
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::TOH001,
                                  {{"doc", payload.Content}, {"tag", payload.Tag}, {"group", ""}});
    }
}

} // namespace Orvinel::SolvaneApp::Core::NotificationService
