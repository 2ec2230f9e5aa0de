#pragma once

#include "core/telemetry/ReportedTexts.h"
#include "platform/base/Exceptions.h"
#include "platform/http/HttpResponse.h"

namespace Orvinel::SolvaneApp::Core {

/// One failed attempt of a request. Reports carry the default message as it always was; `ReadableMessageOf` spells it
/// right for people.
class HttpException : public Exception {
public:
    explicit HttpException(const QString& message = ReportedTexts::RequestFailed, std::exception_ptr inner = {})
        : Exception(message, std::move(inner))
    {
    }
};

/// The final failure of a request, with the state of the network at that moment.
class DownloadException : public Exception {
public:
    explicit DownloadException(const QString& message = "The download failed.", std::exception_ptr inner = {});
    DownloadException(const HttpException& failure, const QUrl& address, int attempts,
                      std::optional<Platform::HttpStatusCode> status = {});
    DownloadException(const HttpException& failure, const Platform::HttpResponse& response, int attempts);

    /// Whether there was a connection that the user's rules allow.
    bool HasInternetAccess() const { return m_hasInternetAccess; }
    /// -1 when it stems from no request.
    int Attempts() const { return m_attempts; }
    std::optional<Platform::HttpStatusCode> StatusCode() const { return m_status; }
    const QUrl& DownloadUrl() const { return m_downloadUrl; }
    const QUrl& RedirectUrl() const { return m_redirectUrl; }

    Properties Data() const override;

private:
    bool m_hasInternetAccess;
    Properties m_snapshot;
    int m_attempts = -1;
    std::optional<Platform::HttpStatusCode> m_status;
    QUrl m_downloadUrl;
    QUrl m_redirectUrl;
};

} // namespace Orvinel::SolvaneApp::Core
