#include "data/settings/NetworkSettingsContainer.h"

#include "core/Device.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;

namespace {

const Preference<bool> CellularKey{"DoNotUseCellularConnection", false};
const Preference<bool> MeteredKey{"DoNotUseMeteredConnection", true};

} // namespace

NetworkSettingsContainer::NetworkSettingsContainer()
    : SettingsContainerBase("NetworkSettings")
{
}

bool NetworkSettingsContainer::DoNotUseCellularConnection() const
{
    return GetRule(CellularKey);
}

void NetworkSettingsContainer::SetDoNotUseCellularConnection(bool value)
{
    SetRule(CellularKey, value);
}

bool NetworkSettingsContainer::DoNotUseMeteredConnection() const
{
    return GetRule(MeteredKey);
}

void NetworkSettingsContainer::SetDoNotUseMeteredConnection(bool value)
{
    SetRule(MeteredKey, value);
}

void NetworkSettingsContainer::SelectStore(bool isRoamingEnabled)
{
    if (Switch(isRoamingEnabled, CellularKey))
        Device::RefreshNetworkState();
}

bool NetworkSettingsContainer::GetRule(const Preference<bool>& rule) const
{
    if (GetValue(ChosenCopy(), rule.Key).IsNull())
        SetRule(rule, rule.Default);
    return Get(rule);
}

void NetworkSettingsContainer::SetRule(const Preference<bool>& rule, bool value) const
{
    Set(rule, value);
    Device::RefreshNetworkState();
}

void NetworkSettingsContainer::Report() const
{
    const Properties properties{
        {"IsRoamingEnabled", ToText(IsRoamingEnabled())},
        {"UseWiFiOnly", ToText(DoNotUseCellularConnection())},
    };
    Telemetry::TrackEvent("SetSettings.Network", properties);
}

} // namespace Orvinel::SolvaneApp::Data
