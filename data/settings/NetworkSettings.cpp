#include "data/settings/NetworkSettings.h"

#include "core/Device.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;

namespace {

// The group's table. Its order is the report's.
const Preference<bool> CellularKey{.Key = "DoNotUseCellularConnection", .Default = false, .ReportedAs = "UseWiFiOnly"};
// A switch leaves the metered rule behind.
const Preference<bool> MeteredKey{.Key = "DoNotUseMeteredConnection",
                                  .Default = true,
                                  .Copy = KeptIn::ChosenCopyLeftBehind,
                                  .ReportedIn = ReportPart::NotReported};

const auto Table = std::tie(CellularKey, MeteredKey);

} // namespace

NetworkSettings::NetworkSettings()
    : PreferenceGroup("NetworkSettings", Table)
{
}

bool NetworkSettings::DoNotUseCellularConnection() const
{
    return GetRule(CellularKey);
}

void NetworkSettings::SetDoNotUseCellularConnection(bool value)
{
    SetRule(CellularKey, value);
}

bool NetworkSettings::DoNotUseMeteredConnection() const
{
    return GetRule(MeteredKey);
}

void NetworkSettings::SetDoNotUseMeteredConnection(bool value)
{
    SetRule(MeteredKey, value);
}

void NetworkSettings::RoamingChanged()
{
    Device::RefreshNetworkState();
}

bool NetworkSettings::GetRule(const Preference<bool>& rule) const
{
    if (GetValue(ChosenCopy(), rule.Key).IsNull())
        SetRule(rule, rule.Default);
    return Get(rule);
}

void NetworkSettings::SetRule(const Preference<bool>& rule, bool value) const
{
    Set(rule, value);
    Device::RefreshNetworkState();
}

void NetworkSettings::Report() const
{
    Properties properties = RoamingProperties();
    // Read as the getters do, so that a default stored on the way has the device judge its connection again too.
    AddReported(properties, Table, [this](const Preference<bool>& rule) { return GetRule(rule); });
    Telemetry::TrackEvent("SetSettings.Network", properties);
}

} // namespace Orvinel::SolvaneApp::Data
