#pragma once

#include "platform/Enums.h"
#include "platform/base/OrderedMap.h"

#include <QByteArray>
#include <QUrl>

#include <exception>

namespace Orvinel::SolvaneApp::Platform {

/// What `HttpClient` received.
struct HttpResponse {
    /// The address that was asked for.
    QUrl Address;
    HttpStatusCode Status = HttpStatusCode::Ok;
    /// Under their names in lower case.
    Properties Headers;
    /// What arrived of the body, and why that is not all of it. Read it through `Content` or `Text`.
    QByteArray Received;
    std::exception_ptr BodyFailure;

    /// The content type in lower case and without its parameters; empty when there is none.
    QString MediaType() const;
    /// Where a redirection leads; empty when it is none.
    QUrl Location() const;

    /// The whole body. Throws `HttpTransportException` when it was cut, late or too large.
    const QByteArray& Content() const;
    /// The same, read as UTF-8.
    QString Text() const;
};

} // namespace Orvinel::SolvaneApp::Platform
