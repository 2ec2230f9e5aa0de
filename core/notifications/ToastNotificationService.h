#pragma once

#include "platform/notifications/ToastNotification.h"

/// Shows toasts without ever failing because of them.
namespace Orvinel::SolvaneApp::Core::ToastNotificationService {

/// Whether the desktop has something that shows notifications.
bool AreNotificationsEnabled();

/// Does nothing while notifications are not enabled. A failure is reported.
void Show(const Platform::ToastNotification& toast);

} // namespace Orvinel::SolvaneApp::Core::ToastNotificationService
