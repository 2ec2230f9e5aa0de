/*
 * Gates usage events and error reports by privacy mode, fills them with properties and hands them
 * to one transmitter. Usage calls end in `TrackUsage`, errors in `TrackException`; both start
 * telemetry on demand and raise `CustomEventLogged` before handing over. They share the one
 * `state` object, where the source decides which transmitter is made and which download failures
 * are worth reporting. A failure while tracking usage becomes an error report; a failure while
 * reporting an error is tried once as a report of its own and then just printed.
 */
#include "core/telemetry/Telemetry.h"

#include "core/Device.h"
#include "core/Extensions.h"
#include "core/http/HttpExceptions.h"
#include "core/telemetry/ErrorLine.h"
#include "core/telemetry/ImmediateTransmitter.h"
#include "platform/base/Text.h"
#include "platform/system/Configuration.h"

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

namespace {

constexpr char FailedUrlKey[] = "FailedUri"; // a report key, spelt as reports always had it

struct {
    bool IsInitialized = false;
    // Set when making the transmitter threw, which ends further tries; a missing service leaves it
    // false, so later reports look for one again.
    bool HasFailed = false;
    PrivacyMode Mode = PrivacyMode::Disabled;
    TelemetrySource Source = TelemetrySource::Unknown;
    QString SourceName;
    std::shared_ptr<AnalyticsChannel> Channel;
    std::shared_ptr<TelemetryTransmitter> Transmitter;
    QStringList HeldBack;
} state;

bool AllowsErrors()
{
    return state.Mode != PrivacyMode::Disabled;
}

bool AllowsUsage()
{
    return AllowsErrors() && state.Mode != PrivacyMode::Basic;
}

/// Null when no analytics service is set up.
std::shared_ptr<TelemetryTransmitter> CreateTransmitter()
{
    const Services services = Configuration::Services();
    if (services.AnalyticsHost.isEmpty() || services.AnalyticsSecret.isEmpty())
        return nullptr;
    state.Channel = std::make_shared<AnalyticsChannel>(services.AnalyticsHost, services.AnalyticsSecret);
    // The channel starts with the mode in force now; `SetPrivacyMode` switches it from then on.
    state.Channel->SetEnabled(AllowsErrors());
    if (state.Source == TelemetrySource::Application)
        return std::make_shared<QueuedTransmitter>(state.Channel);
    // Any other source, `Unknown` included, gets the transmitter that posts at once, so the source
    // has to be settled before this runs.
    return std::make_shared<ImmediateTransmitter>(state.Channel);
}

bool EnsureInitialized()
{
    // Does nothing once telemetry runs or has failed, and `Unknown` leaves the source open for a
    // later `Initialize` if no transmitter came of it.
    Telemetry::Initialize(TelemetrySource::Unknown);
    return state.IsInitialized;
}

void TrackUsage(const QString& localName, const QString& name, Properties properties, const Metrics& metrics,
                ExceptionCode failureCode)
{
    if (!AllowsUsage())
        return;
    try {
        // Raised before the transmitter is needed, so listeners hear of usage even where no
        // service is set up.
        Telemetry::CustomEventLogged.Raise({localName});
        if (!EnsureInitialized())
            return;
        for (const auto& [metric, value] : metrics) {
            // A metric "Size" becomes the property "Metric.Size"; if the caller passed that one
            // too, the throw below drops the event and reports the clash under `failureCode`.
            const QString key = "Metric." + metric;
            if (properties.Contains(key))
                throw InvalidArgument("metrics", Format("The property {0} is there already.", key));
            properties.Set(key, ToText(value));
        }
        state.Transmitter->TrackEvent(name, properties);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, failureCode);
    }
}

bool IsWorthReporting(const DownloadException& failure)
{
    const auto status = failure.StatusCode();
    if (!failure.HasInternetAccess() || status == HttpStatusCode::Forbidden
        || status == HttpStatusCode::TemporaryRedirect)
        return false;
    // With an answer, such as status 500, this is true for any source; without one, a background
    // task gives false and other sources true.
    return status || state.Source != TelemetrySource::BackgroundTask;
}

void SendError(const std::exception& error, ExceptionCode code, const QString& scope, Properties properties)
{
    Extensions::AddOrUpdate(properties, "Scope", scope);
    Extensions::AddOrUpdate(properties, "Code", ToText(code));
    // Readers of the reports expect the source beside a launch flag that is always false here.
    Extensions::AddOrUpdate(properties, "Source-isPreLaunched", Format("{0}-False", state.Source));
    Extensions::AddOrUpdate(properties, "SourceName", state.SourceName);
    Extensions::AddOrUpdate(properties, "CountryCode", Device::CountryCode());
    if (const auto* own = dynamic_cast<const Exception*>(&error)) {
        for (const auto& [key, value] : own->Data()) {
            if (!IsBlank(key))
                Extensions::AddOrUpdate(properties, key, value);
        }
    }
    Telemetry::CustomEventLogged.Raise({Format("Exception_{0}", code)});
    state.Transmitter->TrackError(error, properties);
}

} // namespace

void Telemetry::Initialize(TelemetrySource source, const QString& sourceName)
{
    if (state.IsInitialized || state.HasFailed)
        return;
    // Kept without a service too: the attempts of a request depend on it.
    if (state.Source == TelemetrySource::Unknown) {
        state.Source = source;
        state.SourceName = sourceName;
    }
    try {
        // A transmitter from `ReplaceTransmitter` is kept, so no channel is made and the service
        // settings are not read.
        if (!state.Transmitter)
            state.Transmitter = CreateTransmitter();
        state.IsInitialized = state.Transmitter != nullptr;
    } catch (const std::exception& error) {
        state.HasFailed = true;
        PrintError("Reports will not be sent: " + MessageOf(error));
    }
}

TelemetrySource Telemetry::Source()
{
    return state.Source;
}

PrivacyMode Telemetry::PrivacyMode()
{
    return state.Mode;
}

void Telemetry::SetPrivacyMode(Core::PrivacyMode mode)
{
    state.Mode = mode;
    try {
        if (state.Channel)
            state.Channel->SetEnabled(AllowsErrors());
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

void Telemetry::TrackEvent(const QString& name, const Properties& properties, const Metrics& metrics)
{
    if (!IsBlank(name))
        TrackUsage(name, name, properties, metrics, ExceptionCode::TLY001);
}

// Category "Menu" with action "Open" is announced as "Menu_Open" and sent as "UserAction.Menu"
// with the property Action = Open. One blank part is let through; two are not.
void Telemetry::TrackAction(const QString& category, const QString& action)
{
    if (!IsBlank(category) || !IsBlank(action))
        TrackUsage(category + '_' + action, "UserAction." + category, {{"Action", action}}, {}, ExceptionCode::TLY001);
}

void Telemetry::TrackPageView(const QString& page)
{
    // Unlike the other usage calls, this announces nothing when there is no transmitter. The mode
    // is asked first, so a mode without usage never starts telemetry from here.
    if (AllowsUsage() && !IsBlank(page) && EnsureInitialized())
        TrackUsage("PageView_" + page, "PageView", {{"Page", page}}, {}, ExceptionCode::TLY006);
}

void Telemetry::TrackHyperlinkClick(const QString& target)
{
    if (!IsBlank(target))
        TrackUsage("HyperlinkClick_" + target, "HyperlinkClick", {{"Target", target}}, {}, ExceptionCode::TLY002);
}

void Telemetry::TrackNetworkStatistics(bool success, const QString& statusCode, const QString& address)
{
    const QString result = success ? "Success" : "Failure";
    const QString country = Device::CountryCode();
    const QString source = state.SourceName.isEmpty() ? ToText(state.Source) : state.SourceName;
    // The last property has the result as its key, so a success in "DE" adds Success = DE.
    TrackEvent("Network", {{"Result", result}, {"CountryCode", country}, {"SourceName", source}, {result, country}});

    Properties details{{"Result", result},
                       {"StatusCode", statusCode},
                       {"Culture", Device::CurrentLocaleName()},
                       {"ContentCulture", Device::ContentLocale()}};
    if (!success)
        details.Set(FailedUrlKey, address);
    TrackEvent("Network." + country, details);
}

void Telemetry::TrackException(const std::exception& error, ExceptionCode code, const Properties& properties)
{
    TrackException(error, code, {}, properties);
}

void Telemetry::TrackException(const std::exception& error, ExceptionCode code, const QString& scope,
                               const Properties& properties)
{
    const bool isSent = AllowsErrors() && EnsureInitialized();
    if (const auto* download = dynamic_cast<const DownloadException*>(&error)) {
        const auto status = download->StatusCode();
        // Counted before the check below, so a failure that is only held back still shows in the
        // network figures where usage is allowed.
        if (isSent)
            TrackNetworkStatistics(false, status ? ToText(*status) : "Empty", download->DownloadUrl().toString());
        if (!IsWorthReporting(*download)) {
            HoldBack(error, code);
            return;
        }
    }
    PrintError(ErrorLine(error, code));
    if (!isSent)
        return;

    try {
        SendError(error, code, scope, properties);
    } catch (const std::exception& failure) {
        try {
            // Reports why the report failed, under the same code; the original error has already
            // been printed.
            SendError(failure, code, scope, properties);
        } catch (const std::exception& secondFailure) {
            PrintError(ErrorLine(secondFailure, code));
        }
    }
}

void Telemetry::HoldBack(const std::exception& error, ExceptionCode code)
{
    // A run says why it failed in a line or two; the first reasons are the ones that led to the rest.
    constexpr qsizetype Kept = 3;
    // With three lines held, a fourth is dropped; a repeat takes no place.
    if (const QString line = ErrorLine(error, code); state.HeldBack.size() < Kept && !state.HeldBack.contains(line))
        state.HeldBack.append(line);
}

void Telemetry::PrintHeldBack()
{
    for (const QString& line : std::exchange(state.HeldBack, {}))
        PrintError(line);
}

QCoro::Task<> Telemetry::FlushAsync()
{
    // The local pointer keeps the transmitter alive during the wait, even if `ReplaceTransmitter`
    // swaps it meanwhile.
    if (const auto transmitter = state.Transmitter)
        co_await transmitter->FlushAsync();
}

void Telemetry::ReplaceTransmitter(std::shared_ptr<TelemetryTransmitter> transmitter)
{
    state.Transmitter = std::move(transmitter);
}

} // namespace Orvinel::SolvaneApp::Core
