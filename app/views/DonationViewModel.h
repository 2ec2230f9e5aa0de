#pragma once

#include "app/models/DonationItem.h"
#include "app/models/PageViewModel.h"
#include "app/models/ReadOnlyList.h"

namespace Orvinel::SolvaneApp::App {

/// The ways to donate that this installation has, which may be none.
class DonationViewModel : public Orvinel::SolvaneApp::App::PageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    Q_PROPERTY(QQmlListProperty<Orvinel::SolvaneApp::App::DonationItem> donationItems READ DonationItems CONSTANT)
    Q_PROPERTY(bool isMenuActivated READ IsMenuActivated WRITE SetIsMenuActivated NOTIFY isMenuActivatedChanged)

public:
    DonationViewModel();

    QQmlListProperty<DonationItem> DonationItems();

    bool IsMenuActivated() const { return m_isMenuActivated; }
    void SetIsMenuActivated(bool value);

    void Shown(const QVariant&, PageArrival) override { Refresh(); }
    void Refresh() override;
    void SendTelemetryData() override;

Q_SIGNALS:
    void isMenuActivatedChanged();

private:
    QCoro::Task<> RefreshItemsAvailabilityAndPriceAsync();

    std::vector<std::shared_ptr<DonationItem>> m_items;
    bool m_isMenuActivated = true;
};

} // namespace Orvinel::SolvaneApp::App
