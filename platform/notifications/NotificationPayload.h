#pragma once

#include "platform/notifications/Notification.h"

namespace Orvinel::SolvaneApp::Platform {

/// A notification as the application writes it: a `<toast>` document whose texts may name entries of the catalogue.
struct NotificationPayload {
    QString Content;
    QString Tag;

    /// What the desktop is to show. Throws `FormatError` when the content is not a well-formed toast.
    Notification Translate() const;
};

} // namespace Orvinel::SolvaneApp::Platform
