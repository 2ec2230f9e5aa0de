#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/HttpTransportException.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace Orvinel::SolvaneApp::Platform {

struct HttpClientOptions {
    /// For the whole exchange.
    std::chrono::milliseconds Timeout = std::chrono::minutes(10);
    /// For a silence within it.
    std::chrono::milliseconds StallTimeout = std::chrono::seconds(30);
    /// Never from HTTPS to plain HTTP.
    bool FollowRedirects = false;
    qint64 MaximumBodySize = qint64{64} << 20;
};

/// Talks HTTP through the system's proxy, with certificates verified and cookies kept in memory. It never prompts.
/// A request may outlive its client.
class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {});

    void SetOptions(const HttpClientOptions& options) { m_options = options; }

    /// The response, whatever its status. Throws `HttpTransportException` when none came.
    QCoro::Task<HttpResponse> SendAsync(HttpRequest request);

    /// The domain may carry a port, which cookies ignore.
    void SetCookie(const QString& name, const QString& domain, const QString& path, const QString& value);

private:
    HttpClientOptions m_options;
    std::shared_ptr<QNetworkAccessManager> m_manager;
};

} // namespace Orvinel::SolvaneApp::Platform
