#pragma once

#include "core/Enums.h"
#include "platform/store/Store.h"

#include <optional>

/// Donations, in the store or on a web page. They unlock nothing.
namespace Orvinel::SolvaneApp::Core::Purchases {

bool HasStoreProducts();
/// Whether solvane.conf names one.
bool HasDonationPage();
/// Whether there is any way to donate. Without one the window does not ask for donations.
bool CanDonate();

/// Whether this copy came from the store, and the web service has not switched its donations off.
QCoro::Task<bool> CanBuyDonationsAsync();

/// Empty without a network; none when the store's listing cannot be loaded.
QCoro::Task<std::optional<std::vector<Platform::Product>>> LoadDonationsAsync();

/// Buys the product and fulfils it, so that it can be bought again.
QCoro::Task<PurchaseOutcome> DonateAsync(QString productId);

/// Opens the donation page for the amount in the browser, and tells whether it could.
bool BuyWithPayPal(const QString& amount);

/// The number in a price such as "1.200,50 kr.", without grouping and with the user's decimal separator.
QString AmountOf(const QString& price);

} // namespace Orvinel::SolvaneApp::Core::Purchases
