#include "sources/viewmodels/NetworkViewModel.h"

#include "app/helpers/Guarded.h"
#include "data/settings/Settings.h"

namespace Orvinel::SolvaneApp::App {

using Data::Settings::NetworkSettings;

NetworkViewModel::NetworkViewModel()
    : m_values(Read())
{
    AnnounceBanner();
}

NetworkViewModel::Values NetworkViewModel::Read()
{
    const auto& settings = NetworkSettings();
    return {Core::Device::HasWwanConnection(), settings.IsRoamingEnabled(), settings.DoNotUseCellularConnection(),
            settings.DoNotUseMeteredConnection()};
}

/// A rule that changed elsewhere, on another device say, is stored again as though it had been set here: the network
/// is judged anew by it, and leaving the page reports the group.
void NetworkViewModel::Refresh()
{
    auto& settings = NetworkSettings();
    const Values stored = Read();
    if (stored.DoNotUseCellularConnection != m_values.DoNotUseCellularConnection)
        settings.SetDoNotUseCellularConnection(stored.DoNotUseCellularConnection);
    if (stored.DoNotUseMeteredConnection != m_values.DoNotUseMeteredConnection)
        settings.SetDoNotUseMeteredConnection(stored.DoNotUseMeteredConnection);
    ShowStored();
}

void NetworkViewModel::ShowStored()
{
    const Values old = std::exchange(m_values, Read());
    const Values& now = m_values;
    const auto announce = [this](bool isChanged, void (NetworkViewModel::*changed)()) {
        if (isChanged)
            Q_EMIT(this->*changed)();
    };
    announce(now.HasCellularConnectivity != old.HasCellularConnectivity,
             &NetworkViewModel::hasCellularConnectivityChanged);
    announce(now.IsRoamingEnabled != old.IsRoamingEnabled, &NetworkViewModel::isRoamingEnabledChanged);
    announce(now.DoNotUseCellularConnection != old.DoNotUseCellularConnection,
             &NetworkViewModel::doNotUseCellularConnectionChanged);
    announce(now.DoNotUseMeteredConnection != old.DoNotUseMeteredConnection,
             &NetworkViewModel::doNotUseMeteredConnectionChanged);
    BaseNetworkViewModel::Refresh();
}

/// The page then shows what holds, which after a change of the roaming choice may be another copy's rules.
void NetworkViewModel::Store(const std::function<void()>& write)
{
    Guarded([&] {
        // A switch has moved by itself, and must go back when its value was not stored.
        auto undo = qScopeGuard([this] { AnnounceAll(); });
        write();
        undo.dismiss();
        ShowStored();
    });
}

void NetworkViewModel::SetIsRoamingEnabled(bool value)
{
    Store([=] { NetworkSettings().SelectStore(value); });
}

void NetworkViewModel::SetDoNotUseCellularConnection(bool value)
{
    if (value != DoNotUseCellularConnection())
        Store([=] { NetworkSettings().SetDoNotUseCellularConnection(value); });
}

void NetworkViewModel::SetDoNotUseMeteredConnection(bool value)
{
    if (value != DoNotUseMeteredConnection())
        Store([=] { NetworkSettings().SetDoNotUseMeteredConnection(value); });
}

void NetworkViewModel::SendTelemetryData()
{
    NetworkSettings().SendTelemetryData();
}

} // namespace Orvinel::SolvaneApp::App
