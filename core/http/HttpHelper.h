#pragma once

#include "core/Enums.h"
#include "core/http/HttpExceptions.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/File.h"

namespace Orvinel::SolvaneApp::Core {

struct RequestOptions {
    /// A wait for the network counts as an attempt.
    int attempts = 3;
    NetworkConstraint constraint = NetworkConstraint::Default;
    /// Makes the first failed request final. Waits for the network still repeat.
    bool failAtFirstFailure = false;
    /// Makes a server's silence final at once, for a load that somebody watches: each further attempt would cost the
    /// whole silence limit again.
    bool failAtFirstTimeout = false;
};

struct HttpResult {
    Platform::HttpStatusCode StatusCode;
    bool IsSuccess;
    QString Body;
};

/// Requests that wait for the network and try again. What fails for good throws `DownloadException`, which the
/// caller reports. A redirection is never followed; it and a wrong media type are final at once.
namespace HttpHelper {

/// The one client of the process, with its cookies, until the program ends its work.
Platform::HttpClient& Client();

QCoro::Task<QString> GetJsonStringAsync(QUrl address, RequestOptions options = {});

/// The bytes of a picture file; never empty.
QCoro::Task<QByteArray> FetchPictureAsync(QUrl address, RequestOptions options = {});

/// Creates or replaces the file as a whole, and leaves it alone on failure. Fails at once without the network.
/// A failure to write is a `FileSystemException`.
QCoro::Task<> DownloadPictureAsync(QUrl address, Platform::File destination, RequestOptions options = {});

/// These send JSON, and accept "not modified" as well as a success. They send their request once at most, since what
/// it asks for may have been done whatever came back; only a wait for the network counts as a further attempt.
QCoro::Task<HttpResult> PostAsync(QUrl address, QString json, RequestOptions options = {});
QCoro::Task<HttpResult> PutAsync(QUrl address, QString json, RequestOptions options = {});

/// The status of the endpoint's last response, or none when it gave none. Never fails.
QCoro::Task<std::optional<Platform::HttpStatusCode>> TestEndpointAvailabilityAsync(QUrl address);

/// Later requests of this process send the cookie.
void SetCookieValue(const QString& name, const QString& domain, const QString& path, const QString& value);

/// The unescaped names and values of the query. A relative address or a repeated name is reported and thrown.
Properties QueryDictionary(const QUrl& address);

} // namespace HttpHelper

} // namespace Orvinel::SolvaneApp::Core
