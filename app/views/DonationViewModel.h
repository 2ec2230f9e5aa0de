/*
 * Declares the donation page's view model: a list of items fixed at construction, and a switch
 * that can be written. Showing the page runs the same Refresh() as a later update, so both read
 * the setting and the prices anew.
 */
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
    Q_PROPERTY(QQmlListProperty<Orvinel::SolvaneApp::App::DonationItem> donationItems READ DonationItems CONSTANT FINAL)
    Q_PROPERTY(bool isMenuShown READ IsMenuShown WRITE SetIsMenuShown NOTIFY isMenuShownChanged FINAL)

public:
    DonationViewModel();

    QQmlListProperty<DonationItem> DonationItems();

    bool IsMenuShown() const { return m_isMenuShown; }
    void SetIsMenuShown(bool value);

    void Shown(const QVariant&, PageArrival) override { Refresh(); }
    void Refresh() override;
    void SendTelemetryData() override;

Q_SIGNALS:
    void isMenuShownChanged();

private:
    QCoro::Task<> RefreshItemsAvailabilityAndPriceAsync();

    // Filled only in the constructor, which is why donationItems can be CONSTANT; what changes
    // later is inside the items.
    std::vector<std::shared_ptr<DonationItem>> m_items;
    bool m_isMenuShown = true;
};

} // namespace Orvinel::SolvaneApp::App
