/*
 * Fetches the web service's switches over HTTP and keeps the one for donations in memory for the
 * life of the process. EnsureInitializeAsync decides whether to ask, ReadReply reports the status
 * and parses the body, and IsDonationFromStoreEnabled returns what was last kept, without waiting
 * for a request. Callers therefore see the default until a fetch has completed.
 */
#include "core/DynamicSettings.h"

#include "core/Device.h"
#include "core/Extensions.h"
#include "core/http/HttpExceptions.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"
#include "platform/http/HttpClient.h"
#include "platform/system/Configuration.h"

#include <nlohmann/json.hpp>

namespace Orvinel::SolvaneApp::Core {
namespace {

using namespace Platform;
using Json = nlohmann::json;

constexpr std::chrono::seconds Timeout{5};
constexpr int MaximumAttempts = 6;
constexpr char DonationFromStoreKey[] = "D87M9";

bool isLoaded = false;
int attempts = 0;
bool isDonationFromStoreEnabled = false;

void TrackRequest(const QString& status)
{
    Telemetry::TrackEvent("GetDynamicSettings", {{"Status", status}});
}

void ReadReply(const HttpResponse& response)
{
    TrackRequest(ToText(response.Status));
    // An error status is reported but not thrown, so the caller still counts it as an answer.
    if (!Extensions::IsSuccess(response.Status)) {
        Telemetry::TrackException(DownloadException(HttpException(), response, 1), ExceptionCode::DYS001);
        return;
    }
    Telemetry::TrackNetworkStatistics(true, ToText(response.Status));
    // Another success status leaves the switch as it was, and its body is not parsed.
    if (response.Status == HttpStatusCode::Ok) {
        isDonationFromStoreEnabled = DynamicSettings::ReadIsDonationFromStoreEnabled(response.Content());
    }
}

} // namespace

QCoro::Task<> DynamicSettings::EnsureInitializeAsync()
{
    const Services services = Configuration::Services();
    // With a limit of 6, a seventh call returns here without a request if none of the six before
    // it got an answer.
    if (services.WebServiceHost.isEmpty() || isLoaded || attempts >= MaximumAttempts)
        co_return;
    if (!Device::IsNetworkAvailable(NetworkConstraint::Default))
        TrackRequest("No network available");

    try {
        const QUrl address(
            Format("https://{0}/api/v1.0/settings/{1}", services.WebServiceHost, services.ApplicationId));
        HttpClient client({.Timeout = Timeout, .FollowRedirects = true});
        ReadReply(co_await client.SendAsync({.Address = address}));
        // Reached only if ReadReply did not throw. A body that is not JSON leaves this false, so a
        // later call may ask again.
        isLoaded = true;
    } catch (const HttpTimeoutException&) {
        TrackRequest("Unable to get dynamic settings (timeout)");
    } catch (const HttpTransportException&) {
        // An unreachable service is no fault of the application's.
        TrackRequest("Unable to get dynamic settings (error)");
    } catch (const std::exception& error) {
        // Only failures other than timeouts and transport errors are also reported as exceptions,
        // such as a body that does not parse.
        Telemetry::TrackException(error, ExceptionCode::DYS002);
        TrackRequest("Unable to get dynamic settings (error)");
    }
    ++attempts;
}

bool DynamicSettings::ReadIsDonationFromStoreEnabled(const QByteArray& body)
{
    const Json reply = Json::parse(body.cbegin(), body.cend());
    if (!reply.is_object())
        throw FormatError("The web service's settings are not a JSON object.");
    // Compared in place, since a copy would recurse as deep as the member nests, which a reply can make deeper than
    // the stack.
    const auto member = reply.find(DonationFromStoreKey);
    // Only the JSON boolean true switches it on. A missing member, the number 1 and the string
    // "true" all give false.
    return member != reply.end() && *member == true;
}

bool DynamicSettings::IsDonationFromStoreEnabled()
{
    return isDonationFromStoreEnabled;
}

} // namespace Orvinel::SolvaneApp::Core
