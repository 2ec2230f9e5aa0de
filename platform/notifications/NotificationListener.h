#pragma once

#include "platform/base/Event.h"
#include "platform/notifications/Notification.h"

#include <QObject>

class QDBusMessage;

namespace Orvinel::SolvaneApp::Platform {

/// Hears what the user does with Solvane's notifications, from the server that shows them and from nobody else.
/// The server may start later or restart.
class NotificationListener : public QObject {
    Q_OBJECT

public:
    NotificationListener();

    /// A click on the notification itself comes as a foreground action with its launch argument. Dismissing raises
    /// nothing.
    Event<Notification, NotificationAction> Invoked;

private Q_SLOTS:
    void OnActionInvoked(uint id, const QString& key, const QDBusMessage& message);
};

} // namespace Orvinel::SolvaneApp::Platform
