#pragma once

#include "app/models/PageViewModel.h"
#include "core/Device.h"

namespace Orvinel::SolvaneApp::App {

/// A page that says so when the user's rules keep Solvane off the present connection. LimitedConnectionBanner.qml shows
/// it.
class BaseNetworkViewModel : public Orvinel::SolvaneApp::App::PageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    Q_PROPERTY(QString bannerTitle READ BannerTitle NOTIFY bannerTitleChanged)
    Q_PROPERTY(bool hasBanner READ HasBanner NOTIFY hasBannerChanged)

public:
    /// Empty while the connection is not limited.
    QString BannerTitle() const { return m_bannerTitle; }
    bool HasBanner() const;

    /// For the rest of this visit.
    Q_INVOKABLE void closeBanner() { SetProperty(m_isBannerClosed, true); }

    void Refresh() override;

Q_SIGNALS:
    void bannerTitleChanged();
    void hasBannerChanged();

protected:
    BaseNetworkViewModel();

    /// Whether the page's settings need downloads. It is asked again whenever a property changes.
    virtual bool IsNotLimitedConnectionRequired() const = 0;

private:
    void ShowLimits(const Core::NetworkLimits& limits);

    QString m_bannerTitle;
    bool m_isBannerClosed = false;
    Subscription m_networkChanged;
    /// The device says nothing when the connection goes away.
    Subscription m_connectionChanged;
};

} // namespace Orvinel::SolvaneApp::App
