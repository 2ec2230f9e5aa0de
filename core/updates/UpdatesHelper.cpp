#include "core/updates/UpdatesHelper.h"

#include "core/Application.h"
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
using Json = nlohmann::ordered_json;
/// Replies are read without their order. An ordered object copies its earlier members as it grows, and a copy
/// recurses as deep as the member nests, which a reply can make deeper than the stack.
using Reply = nlohmann::json;

constexpr std::chrono::seconds Timeout{20};
/// The system under which the update service keeps this application's builds, whatever the machine runs.
constexpr char ServiceSystemName[] = "Windows";

QByteArray CheckUpdateModel()
{
    const QString channel = Application::ReleaseChannel();
    const Json model{
        {"Version", Application::ShortVersion().toStdString()},
        {"FlightId", channel.isEmpty() ? Json() : Json(channel.toStdString())},
        {"Platform", "Desktop"},
        {"Architecture", Application::BuildPlatform().toStdString()},
        {"System", ServiceSystemName},
        {"OSVersion", Device::OSVersion().toStdString()},
        {"Culture", Device::CurrentLocaleName().toStdString()},
    };
    return QByteArray::fromStdString(model.dump());
}

void TrackCheck(const QString& status)
{
    Telemetry::TrackEvent("CheckAppUpdates", {{"Status", status}});
}

} // namespace

std::optional<CheckUpdateResultModel> UpdatesHelper::ReadCheckResult(const QByteArray& body)
{
    const Reply reply = Reply::parse(body.cbegin(), body.cend());
    if (reply.is_null())
        return std::nullopt;

    // Read in place, since a copy would recurse as deep as the member nests.
    const auto text = [&](const char* name) {
        const auto member = reply.find(name);
        return member == reply.end() || member->is_null() ? QString()
                                                          : QString::fromStdString(member->get<std::string>());
    };
    return CheckUpdateResultModel{text("Build"), text("BuildLab"), reply.value("IsEmergency", false),
                                  reply.value("IsMandatory", false), reply.value("IsSilent", false)};
}

QCoro::Task<std::optional<CheckUpdateResultModel>> UpdatesHelper::CheckUpdatesAvailabilityAsync()
{
    const Services services = Configuration::Services();
    if (services.WebServiceHost.isEmpty() || !Device::IsNetworkAvailable(NetworkConstraint::NetworkAvailability))
        co_return std::nullopt;

    try {
        const QUrl address(
            Format("https://{0}/api/v1.0/updates/check/{1}", services.WebServiceHost, services.ApplicationId));
        HttpClient client({.Timeout = Timeout, .FollowRedirects = true});
        const HttpResponse response =
            co_await client.SendAsync({.Method = "POST", .Address = address, .JsonBody = CheckUpdateModel()});
        TrackCheck(ToText(response.Status));

        if (!Extensions::IsSuccess(response.Status) && response.Status != HttpStatusCode::NotModified) {
            Telemetry::TrackException(DownloadException(HttpException(), response, 1), ExceptionCode::UPD006);
            co_return std::nullopt;
        }
        Telemetry::TrackNetworkStatistics(true, ToText(HttpStatusCode::Ok));
        if (response.Status == HttpStatusCode::Ok)
            co_return ReadCheckResult(response.Content());
    } catch (const HttpTimeoutException&) {
        TrackCheck("Unable to check (timeout)");
    } catch (const HttpTransportException&) {
        // An unreachable service is no fault of the application's.
        TrackCheck("Unable to check (error)");
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::UPD007);
        TrackCheck("Unable to check (error)");
    }
    co_return std::nullopt;
}

} // namespace Orvinel::SolvaneApp::Core
