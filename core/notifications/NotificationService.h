#pragma once

#include "platform/notifications/NotificationPayload.h"

/// Shows notifications without ever failing because of them.
namespace Orvinel::SolvaneApp::Core::NotificationService {

/// Whether the desktop has something that shows notifications.
bool AreNotificationsEnabled();

/// Does nothing while notifications are not enabled. A failure is reported.
void Show(const Platform::NotificationPayload& payload);

} // namespace Orvinel::SolvaneApp::Core::NotificationService
