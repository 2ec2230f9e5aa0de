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

constexpr std::chrono::seconds Timeout{20};

QByteArray CheckUpdateModel()
{
    const QString flight = Application::FlightIdentifier();
    const Json model{
        {"Version", Application::ShortStoreVersion().toStdString()},
        {"FlightId", flight.isEmpty() ? Json() : Json(flight.toStdString())},
        {"Platform", "Desktop"},
        {"Architecture", Application::BuildPlatform().toStdString()},
        // The name under which the service keeps this application's builds, whatever the machine runs.
        {"System", "Windows"},
        {"OSVersion", Device::OSVersion().toStdString()},
        {"Culture", Device::CurrentCultureName().toStdString()},
    };
    return QByteArray::fromStdString(model.dump());
}

std::optional<CheckUpdateResultModel> ParseResult(const QByteArray& body)
{
    const Json reply = Json::parse(body.cbegin(), body.cend());
    if (reply.is_null())
        return std::nullopt;

    const auto text = [&](const char* name) {
        const Json value = reply.value(name, Json());
        return value.is_null() ? QString() : QString::fromStdString(value.get<std::string>());
    };
    return CheckUpdateResultModel{text("Build"), text("BuildLab"), reply.value("IsEmergency", false),
                                  reply.value("IsMandatory", false), reply.value("IsSilent", false)};
}

void TrackCheck(const QString& status)
{
    Telemetry::TrackEvent("CheckAppUpdates", {{"Status", status}});
}

} // namespace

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
            Telemetry::TrackException(HttpDownloadException(HttpRequestException(), response, 1),
                                      ExceptionCode::UPD006);
            co_return std::nullopt;
        }
        Telemetry::TrackNetworkStatistics(true, ToText(HttpStatusCode::Ok));
        if (response.Status == HttpStatusCode::Ok)
            co_return ParseResult(response.Content());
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
