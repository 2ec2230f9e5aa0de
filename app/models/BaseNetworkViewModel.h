#pragma once

#include "app/models/PageViewModel.h"
#include "core/Device.h"

#include <optional>

namespace Orvinel::SolvaneApp::App {

/// A page that says so when the user's rules keep Solvane off the present connection. LimitedConnectionBanner.qml shows
/// it.
class BaseNetworkViewModel : public Orvinel::SolvaneApp::App::PageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    Q_PROPERTY(QString bannerTitle READ BannerTitle NOTIFY bannerTitleChanged FINAL)
    Q_PROPERTY(bool hasBanner READ HasBanner NOTIFY hasBannerChanged FINAL)

public:
    /// Empty while the connection is not limited.
    QString BannerTitle() const { return m_bannerTitle; }
    bool HasBanner() const;

    /// For the rest of this visit.
    Q_INVOKABLE void closeBanner();

    void Refresh() override;

Q_SIGNALS:
    void bannerTitleChanged();
    void hasBannerChanged();

protected:
    BaseNetworkViewModel();

    /// Whether the page's settings need downloads. A page whose answer may change calls `AnnounceBanner()` then.
    virtual bool IsNotLimitedConnectionRequired() const = 0;
    /// Emits `hasBannerChanged` if the banner's presence differs from the one last announced. The derived constructor
    /// calls it first, once what its need is read from is set.
    void AnnounceBanner();

private:
    void ShowLimits(const Core::NetworkLimits& limits);

    Subscription m_networkChanged;
    /// The device says nothing when the connection goes away.
    Subscription m_connectionChanged;
    QString m_bannerTitle;
    bool m_isBannerClosed = false;
    /// As last announced; empty until the derived constructor has announced it first.
    std::optional<bool> m_hasBanner;
};

} // namespace Orvinel::SolvaneApp::App
