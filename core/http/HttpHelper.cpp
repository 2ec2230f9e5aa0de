/*
 * Sends web requests, checks the answers and saves pictures. The public methods that send end in
 * RunAttemptsAsync, which waits for an allowed network, sends through one shared client and lets
 * CheckResponse judge the answer. The type of exception steers its loop: a DownloadException
 * leaves at once, while an HttpException or HttpTransportException leads to another attempt until
 * the options end it. Posts and puts are never repeated once sent, since SendJsonAsync turns that
 * off.
 */
#include "core/http/HttpHelper.h"

#include "core/Device.h"
#include "core/Extensions.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/storage/AtomicFile.h"
#include "platform/system/Clock.h"
#include "platform/system/Configuration.h"
#include "platform/system/ProgramExit.h"

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

namespace {

constexpr char AddressKey[] = "Uri"; // the report key of the failed address, spelt as reports always had it

constexpr std::chrono::seconds RetryDelay{2};
const char NoAttemptLeft[] = "All download attempts are failed!";

enum class Content { Json, Picture, Anything };

bool IsPictureBlob(const HttpResponse& response)
{
    const QString label = Configuration::Services().PictureCdnLabel;
    // Every text contains the empty one, so without the first test a missing label would match all
    // addresses.
    return !label.isEmpty() && response.Address.toString().contains(label, Qt::CaseInsensitive)
        && EqualsIgnoringCase(response.Headers.Get("x-ms-blob-type"), "BlockBlob");
}

bool HasMediaType(const HttpResponse& response, Content content)
{
    if (content == Content::Json)
        return response.MediaType() == "application/json";
    return response.MediaType().startsWith("image/") || IsPictureBlob(response);
}

/// Throws `DownloadException` for what no further attempt can mend, and another exception for what one might.
void CheckResponse(const HttpResponse& response, Content content, int attempt)
{
    if (response.Status == HttpStatusCode::Found)
        throw DownloadException(HttpException("Content not available (found)."), response, attempt);
    // A picture that the server does not have is not there a moment later either, and the next size may be.
    if (response.Status == HttpStatusCode::NotFound && content == Content::Picture)
        throw DownloadException(HttpException(), response, attempt);
    // A 304 is an answer to a post or put, but JSON and pictures need a body.
    const bool isUnchanged = content == Content::Anything && response.Status == HttpStatusCode::NotModified;
    if (!Extensions::IsSuccess(response.Status) && !isUnchanged)
        throw HttpException();
    if (content == Content::Anything) {
        // A cut body counts as an unreachable server here.
        response.Content();
        return;
    }
    // A text/html page sent with status 200 ends here at the first attempt, before its body is
    // looked at.
    if (!HasMediaType(response, content)) {
        const QString message = Format("The content type '{0}' of the response is not expected!", response.MediaType());
        throw DownloadException(HttpException(message), response, attempt);
    }

    try {
        // An empty body is thrown as a transport error so that it meets a cut one in the handler
        // below. Both become an HttpException, which may be retried.
        if (content == Content::Json ? IsBlank(response.Text()) : response.Content().isEmpty())
            throw HttpTransportException("Response with no content.", 0);
    } catch (const HttpTransportException& error) {
        const QString code = QString::number(error.Code(), 16).toUpper();
        throw HttpException(Format("Error: {0} Message: {1}", code, error.Message()), std::current_exception());
    }
}

/// The server went silent before the body was whole.
bool HasFallenSilent(const std::optional<HttpResponse>& response)
{
    // CheckResponse wraps a body timeout in an HttpException, which hides its type, so the stored
    // failure is thrown again here just to learn it.
    try {
        if (response && response->BodyFailure)
            std::rethrow_exception(response->BodyFailure);
    } catch (const HttpTimeoutException&) {
        return true;
    } catch (const std::exception&) {
    }
    return false;
}

// Each round costs an attempt, also one without a network: three attempts offline wait three times
// two seconds and then end in the last throw.
QCoro::Task<HttpResponse> RunAttemptsAsync(HttpRequest request, Content content, RequestOptions options)
{
    int attempt = 0;
    while (attempt < options.attempts) {
        ++attempt;
        // Looked at only after a failure, so failAtFirstFailure does not cut the waits for a
        // network short.
        const bool isLast = options.failAtFirstFailure || attempt == options.attempts;
        if (Device::IsNetworkAvailable(options.constraint)) {
            std::optional<HttpResponse> response;
            try {
                response = co_await HttpHelper::Client().SendAsync(request);
                CheckResponse(*response, content, attempt);
                Telemetry::TrackNetworkStatistics(true, ToText(response->Status));
                co_return *response;
            } catch (const HttpException& failure) {
                if (isLast || (options.failAtFirstTimeout && HasFallenSilent(response)))
                    throw DownloadException(failure, *response, attempt);
            } catch (const HttpTransportException& transportFailure) {
                const bool isTimeout = dynamic_cast<const HttpTimeoutException*>(&transportFailure) != nullptr;
                // In a background task a transport failure is final from the second attempt on,
                // however many are left.
                if (isLast || (options.failAtFirstTimeout && isTimeout)
                    || (Telemetry::Source() == TelemetrySource::BackgroundTask && attempt > 1)) {
                    const HttpException failure("The server address or name could not be resolved",
                                                std::current_exception());
                    throw DownloadException(failure, request.Address, attempt,
                                            response ? std::optional(response->Status) : std::nullopt);
                }
            }
        }
        // A handler cannot contain co_await, so failures fall through to this wait, as a missing
        // network does.
        co_await Clock::DelayAsync(RetryDelay);
    }
    // Reached when the last round found no network, or when no attempts were allowed.
    throw DownloadException(HttpException(NoAttemptLeft), request.Address, attempt);
}

QCoro::Task<HttpResult> SendJsonAsync(HttpRequest request, RequestOptions options)
{
    // The server may have acted on a request whose answer was refused, cut short or lost, and a second request would
    // act again. Only the waits for the network, which send nothing, repeat.
    options.failAtFirstFailure = true;
    // A 304 comes through here, but 304 / 100 is 3, so the caller sees no success.
    const HttpResponse response = co_await RunAttemptsAsync(request, Content::Anything, options);
    co_return {response.Status, Extensions::IsSuccess(response.Status), response.Text()};
}

} // namespace

// Do not keep the reference: the client is destroyed when the program leaves, and a later call
// creates another and registers its end again.
HttpClient& HttpHelper::Client()
{
    // It ends with the program's work, not among the exit handlers; a request after that gets a new one.
    static std::unique_ptr<HttpClient> client;
    if (!client) {
        client = std::make_unique<HttpClient>();
        Platform::ProgramExit::OnLeave([] { client.reset(); });
    }
    return *client;
}

QCoro::Task<QString> HttpHelper::GetJsonStringAsync(QUrl address, RequestOptions options)
{
    co_return (co_await RunAttemptsAsync({.Address = address}, Content::Json, options)).Text();
}

QCoro::Task<QByteArray> HttpHelper::FetchPictureAsync(QUrl address, RequestOptions options)
{
    co_return (co_await RunAttemptsAsync({.Address = address}, Content::Picture, options)).Content();
}

QCoro::Task<> HttpHelper::DownloadPictureAsync(QUrl address, File destination, RequestOptions options)
{
    // Fails at once where the loop would wait two seconds for each attempt.
    if (!Device::IsNetworkAvailable(options.constraint))
        throw DownloadException(HttpException(NoAttemptLeft), address, 1);
    const QByteArray picture = co_await FetchPictureAsync(address, options);
    // The destination is touched only after the whole picture has passed the checks. Capturing by
    // reference works because this frame lives until the pool is done.
    co_await RunOnPool([&] { WriteAtomically(destination, picture); });
}

QCoro::Task<HttpResult> HttpHelper::PostAsync(QUrl address, QString json, RequestOptions options)
{
    return SendJsonAsync({"POST", std::move(address), {}, json.toUtf8()}, options);
}

QCoro::Task<HttpResult> HttpHelper::PutAsync(QUrl address, QString json, RequestOptions options)
{
    return SendJsonAsync({"PUT", std::move(address), {}, json.toUtf8()}, options);
}

QCoro::Task<std::optional<HttpStatusCode>> HttpHelper::TestEndpointAvailabilityAsync(QUrl address)
{
    try {
        if (!Device::IsNetworkAvailable(NetworkConstraint::NetworkAvailability))
            co_return std::nullopt;
        co_await GetJsonStringAsync(address, {.attempts = 3, .constraint = NetworkConstraint::NetworkAvailability});
        co_return HttpStatusCode::Ok;
    } catch (const DownloadException& failure) {
        // This covers refused answers too: a 200 with a media type other than JSON still gives
        // 200. Without an answer it is none.
        co_return failure.StatusCode();
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

void HttpHelper::SetCookieValue(const QString& name, const QString& domain, const QString& path, const QString& value)
{
    Client().SetCookie(name, domain, path, value);
}

Properties HttpHelper::QueryDictionary(const QUrl& address)
{
    try {
        if (address.isRelative())
            throw InvalidArgument("uri");
        Properties items;
        // The query is split while still encoded: q=a%26b stays one item and gives a&b, where
        // decoding first would cut it in two.
        for (const QString& item : address.query(QUrl::FullyEncoded).split('&')) {
            const QString name = QUrl::fromPercentEncoding(item.section('=', 0, 0).toUtf8());
            // Names are compared decoded, so a=1&%61=2 names a twice.
            if (items.Contains(name))
                throw InvalidArgument("uri", Format("The query names '{0}' twice.", name));
            // An address without a query yields one empty item, which is skipped.
            if (!name.isEmpty())
                items.Set(name, QUrl::fromPercentEncoding(item.section('=', 1, 1).toUtf8()));
        }
        return items;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::HPH001, {{AddressKey, address.toString()}});
        throw;
    }
}

} // namespace Orvinel::SolvaneApp::Core
