#pragma once

#include "platform/notifications/Notification.h"

/// The desktop's org.freedesktop.Notifications. Calls block until it answers, for some seconds at most.
namespace Orvinel::SolvaneApp::Platform::NotificationServer {

inline constexpr char Name[] = "org.freedesktop.Notifications";
inline constexpr char Path[] = "/org/freedesktop/Notifications";
/// The key of the click on a notification. The key of a button is its argument.
inline constexpr char DefaultAction[] = "default";

/// Whether one runs, or the bus can start one.
bool IsAvailable();

/// Shows the notification from this process's connection, the only one that some servers tell about its buttons.
/// Throws when there is no server or it refuses.
void Post(const Notification& notification);

} // namespace Orvinel::SolvaneApp::Platform::NotificationServer
