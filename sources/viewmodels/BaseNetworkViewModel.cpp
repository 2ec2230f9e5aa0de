/*
 * Turns the device's network limits into the banner's title. Two subscriptions, one to the limits
 * and one to the connection status, lead to ShowLimits, as does Refresh.
 */
#include "sources/viewmodels/BaseNetworkViewModel.h"

#include "app/helpers/Guarded.h"
#include "core/Texts.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;

BaseNetworkViewModel::BaseNetworkViewModel()
    : m_networkChanged(Device::NetworkStateChanged().Subscribe([this](const auto& limits) { ShowLimits(limits); }))
    , m_connectionChanged(
          Platform::Network::WatchStatus([this] { Guarded([this] { BaseNetworkViewModel::Refresh(); }); }))
{
    BaseNetworkViewModel::Refresh();
}

bool BaseNetworkViewModel::HasBanner() const
{
    return !m_isBannerClosed && !m_bannerTitle.isEmpty() && IsNotLimitedConnectionRequired();
}

void BaseNetworkViewModel::Refresh()
{
    ShowLimits({Device::HasLimitedNetwork(), Device::HasLimitedCellularNetwork()});
}

void BaseNetworkViewModel::ShowLimits(const NetworkLimits& limits)
{
    // The cellular limit wins when both are set, and with neither the title becomes empty, which
    // hides the banner.
    if (limits.HasLimitedCellularNetwork)
        SetProperty(m_bannerTitle, Texts::Get("LimitedCellularConnectionInfo/Title"));
    else
        SetProperty(m_bannerTitle, limits.HasLimitedNetwork ? Texts::Get("LimitedConnectionInfo/Title") : "");
}

} // namespace Orvinel::SolvaneApp::App
