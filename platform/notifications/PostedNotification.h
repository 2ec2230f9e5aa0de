#pragma once

#include "platform/notifications/Notification.h"

namespace Orvinel::SolvaneApp::Platform {

/// The latest notification of a tag. It is kept in the state folder, so that another process can replace it or make
/// sense of its buttons.
struct PostedNotification {
    /// The unique name of the server's connection. An id means nothing to any other server.
    QString Server;
    uint Id = 0;
    Notification Content;

    /// Those that this server was given, on the present session bus.
    static std::vector<PostedNotification> At(const QString& server);

    void Store() const;
};

} // namespace Orvinel::SolvaneApp::Platform
