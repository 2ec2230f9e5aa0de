/*
 * Offers the ways to donate and the switch for the donation entry in the menu. The constructor
 * settles which items exist, and each refresh reads the switch from the settings and asks the
 * store for prices. Items appear at once and get their prices when the answer arrives.
 */
#include "app/views/DonationViewModel.h"

#include "app/helpers/Guarded.h"
#include "core/Purchases.h"
#include "data/settings/Settings.h"

#include <QScopeGuard>

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using Data::Settings::GeneralSettings;
using Platform::Product;

DonationViewModel::DonationViewModel()
{
    if (Purchases::HasStoreProducts()) {
        m_items = {
            MakeModel<DonationItem>("Donate_CoffeeSmall", "coffee", 14, "DonationItem_SmallCoffee"),
            MakeModel<DonationItem>("Donate_CoffeeMedium", "coffee", 18, "DonationItem_MediumCoffee"),
            MakeModel<DonationItem>("Donate_CoffeeLarge", "coffee", 20, "DonationItem_LargeCoffee"),
            MakeModel<DonationItem>("Donate_CoffeeExtraLarge", "coffee", 24, "DonationItem_ExtraLargeCoffee"),
        };
    }
    // Misspelt, but the page is known by this name in the reports of the user's actions.
    if (Purchases::HasDonationPage())
        m_items.push_back(MakeModel<DonationItem>("Donate_PayPayl", "gift", 22, "DonationItem_PayPal"));
}

QQmlListProperty<DonationItem> DonationViewModel::DonationItems()
{
    return ReadOnlyList<DonationItem>(this, m_items);
}

void DonationViewModel::SetIsMenuShown(bool value)
{
    // Stops a binding that writes back the current value from storing it again.
    if (value == m_isMenuShown)
        return;
    Guarded([&] {
        // The switch has moved by itself, and must go back when its value was not stored.
        auto undo = qScopeGuard([this] { AnnounceAll(); });
        GeneralSettings().SetIsDonationMenuShown(value);
        // Reached only when storing did not throw. Otherwise the guard announces the properties
        // while m_isMenuShown still has its old value: if true was to become false, the switch
        // reads true again.
        undo.dismiss();
        SetProperty(m_isMenuShown, value, &DonationViewModel::isMenuShownChanged);
    });
}

void DonationViewModel::Refresh()
{
    SetProperty(m_isMenuShown, GeneralSettings().IsDonationMenuShown(), &DonationViewModel::isMenuShownChanged);
    // The prices come by a task, as Refresh() cannot await them. The switch is already up to date
    // by then.
    Run(RefreshItemsAvailabilityAndPriceAsync());
}

void DonationViewModel::SendTelemetryData()
{
    GeneralSettings().SendTelemetryData();
}

// Without an answer from the store, every item stops loading. With one, a store item gets its
// price, or none if the store does not list it, and other items are left alone.
QCoro::Task<> DonationViewModel::RefreshItemsAvailabilityAndPriceAsync()
{
    const auto products = co_await Purchases::LoadDonationsAsync();
    for (const auto& item : m_items) {
        // No answer differs from an empty list, which would take the second branch and leave each
        // store item without a price.
        if (!products) {
            item->StopLoading();
        } else if (item->IsStoreProduct()) {
            const auto product = std::ranges::find(*products, item->Identifier(), &Product::ProductId);
            item->SetPrice(product == products->end() ? std::nullopt : std::optional(product->FormattedPrice));
        }
    }
}

} // namespace Orvinel::SolvaneApp::App
