#include "app/models/BaseNetworkViewModel.h"

#include "app/helpers/Guarded.h"
#include "core/Texts.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;

namespace {

QString BannerTitleOf(const NetworkLimits& limits)
{
    if (limits.HasLimitedCellularNetwork)
        return Texts::Get("LimitedCellularConnectionInfo/Title");
    return limits.HasLimitedNetwork ? Texts::Get("LimitedConnectionInfo/Title") : QString();
}

} // namespace

BaseNetworkViewModel::BaseNetworkViewModel()
    : m_networkChanged(Device::NetworkStateChanged().Subscribe([this](const auto& limits) { ShowLimits(limits); }))
    , m_connectionChanged(
          Platform::Network::WatchStatus([this] { Guarded([this] { BaseNetworkViewModel::Refresh(); }); }))
{
    m_bannerTitle = BannerTitleOf(Device::CurrentNetworkLimits());
}

bool BaseNetworkViewModel::HasBanner() const
{
    return !m_isBannerClosed && !m_bannerTitle.isEmpty() && IsNotLimitedConnectionRequired();
}

void BaseNetworkViewModel::closeBanner()
{
    m_isBannerClosed = true;
    AnnounceBanner();
}

void BaseNetworkViewModel::AnnounceBanner()
{
    SetProperty(m_hasBanner, HasBanner(), &BaseNetworkViewModel::hasBannerChanged);
}

void BaseNetworkViewModel::Refresh()
{
    ShowLimits(Device::CurrentNetworkLimits());
}

void BaseNetworkViewModel::ShowLimits(const NetworkLimits& limits)
{
    SetProperty(m_bannerTitle, BannerTitleOf(limits), &BaseNetworkViewModel::bannerTitleChanged);
    // Reading the limits may raise their event while the page is being made, before it can tell its need.
    if (m_hasBanner)
        AnnounceBanner();
}

} // namespace Orvinel::SolvaneApp::App
