#pragma once

#include "platform/base/OrderedMap.h"

#include <QByteArray>
#include <QUrl>

namespace Orvinel::SolvaneApp::Platform {

/// What `HttpClient` sends.
struct HttpRequest {
    QByteArray Method = "GET";
    QUrl Address;
    Properties Headers;
    /// Sent as "application/json; charset=utf-8" unless it is empty.
    QByteArray JsonBody;
};

} // namespace Orvinel::SolvaneApp::Platform
