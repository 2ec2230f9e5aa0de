#pragma once

#include "platform/base/Exceptions.h"

namespace Orvinel::SolvaneApp::Platform {

/// The server could not be reached or trusted, or its answer did not arrive whole.
class HttpTransportException : public Exception {
public:
    HttpTransportException(const QString& message, int code)
        : Exception(message)
        , m_code(code)
    {
    }

    /// The `QNetworkReply::NetworkError`.
    int Code() const { return m_code; }

private:
    int m_code;
};

class HttpTimeoutException : public HttpTransportException {
    using HttpTransportException::HttpTransportException;
};

} // namespace Orvinel::SolvaneApp::Platform
