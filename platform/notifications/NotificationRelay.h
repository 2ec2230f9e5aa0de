#pragma once

#include "platform/notifications/Notification.h"

#include <QDBusContext>
#include <QObject>

namespace Orvinel::SolvaneApp::Platform {

/// Posts other processes' notifications for them. Some servers tell only the sender about a button, and a task has
/// long exited by the time it is pressed. The agent has one of these on the session bus.
class NotificationRelay : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvinel.Solvane.Agent")

public:
    static constexpr char Name[] = "org.orvinel.Solvane.Agent";

    NotificationRelay();

    /// Has the agent post the notification. False when no agent answers; throws when it could not post it.
    static bool TrySend(const Notification& notification);

public Q_SLOTS:
    void PostNotification(const QByteArray& json);
};

} // namespace Orvinel::SolvaneApp::Platform
