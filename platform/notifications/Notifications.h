#pragma once

#include "platform/notifications/Notification.h"

namespace Orvinel::SolvaneApp::Platform::Notifications {

/// The way out for every notification of a task or the window. Returns once it has been handed over, so the process
/// may end right away. Throws when it cannot be shown.
void Send(const Notification& notification);

} // namespace Orvinel::SolvaneApp::Platform::Notifications
