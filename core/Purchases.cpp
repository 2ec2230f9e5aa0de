/*
 * Lets a user donate through the store or on a web page. The store is called through wrappers that
 * report an exception and return a plain fallback, so DonateAsync can decide by values alone. It
 * looks the product up, buys it, clears an unfulfilled earlier purchase if one blocks it, and
 * fulfils the result before it reports the outcome. No state is kept here between calls.
 */
#include "core/Purchases.h"

#include "core/Application.h"
#include "core/Device.h"
#include "core/DynamicSettings.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"
#include "platform/shell/Browser.h"
#include "platform/system/Configuration.h"
#include "platform/system/Locales.h"

namespace Orvinel::SolvaneApp::Core::Purchases {

using namespace Platform;

namespace {

// None means that the load failed, while an empty vector is a listing without products.
// LoadDonationsAsync passes this difference on.
QCoro::Task<std::optional<std::vector<Product>>> TryLoadProductsAsync()
{
    try {
        co_return co_await Store::Current().LoadProductsAsync();
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::BIL003);
        co_return std::nullopt;
    }
}

QCoro::Task<PurchaseResult> PurchaseProductAsync(QString productId)
{
    try {
        co_return co_await Store::Current().PurchaseAsync(productId);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::BIL001, {{"ProductId", productId}});
        co_return PurchaseResult{PurchaseStatus::NotPurchased};
    }
}

QCoro::Task<FulfillmentResult> FulfillProductAsync(QString productId, QUuid transactionId)
{
    try {
        co_return co_await Store::Current().FulfillAsync(productId, transactionId);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::BIL002, {{"ProductId", productId}});
        co_return FulfillmentResult::ServerError;
    }
}

PurchaseOutcome OutcomeOf(const PurchaseResult& results)
{
    switch (results.Status) {
    case PurchaseStatus::Succeeded:
        return PurchaseOutcome::Succeeded;
    case PurchaseStatus::AlreadyPurchased:
        return PurchaseOutcome::AlreadyPurchased;
    case PurchaseStatus::NotFulfilled:
        return PurchaseOutcome::NotFulfilled;
    // The remaining statuses count as no purchase, so DonateAsync fulfils nothing for them.
    default:
        return PurchaseOutcome::NotPurchased;
    }
}

} // namespace

bool HasStoreProducts()
{
    return Store::Current().SellsProducts();
}

bool HasDonationPage()
{
    return Browser::IsWebAddress(QUrl(Configuration::Services().DonationUrl));
}

bool CanDonate()
{
    return HasStoreProducts() || HasDonationPage();
}

QCoro::Task<bool> CanBuyDonationsAsync()
{
    // The switch read below belongs to these settings, so they have to be ready first.
    co_await DynamicSettings::EnsureInitializeAsync();
    const bool isFromStore = co_await Application::IsFromStoreAsync();
    co_return isFromStore ? DynamicSettings::IsDonationFromStoreEnabled() : false;
}

QCoro::Task<std::optional<std::vector<Product>>> LoadDonationsAsync()
{
    if (!Device::IsNetworkAvailable(NetworkConstraint::Default))
        co_return std::vector<Product>();

    auto listing = co_await TryLoadProductsAsync();
    if (listing) {
        std::erase_if(*listing, [](const Product& product) {
            return !product.ProductId.startsWith("donate", Qt::CaseInsensitive);
        });
    }
    co_return listing;
}

QCoro::Task<PurchaseOutcome> DonateAsync(QString productId)
{
    if (!Device::IsNetworkAvailable(NetworkConstraint::Default))
        co_return PurchaseOutcome::NetworkUnavailable;

    // A failed load becomes an empty listing here, so the caller gets ProductNotFound for it.
    const auto listing = (co_await TryLoadProductsAsync()).value_or(std::vector<Product>());
    const auto product = std::ranges::find(listing, productId, &Product::ProductId);
    if (product == listing.end())
        co_return PurchaseOutcome::ProductNotFound;
    if (!product->IsConsumable)
        co_return PurchaseOutcome::UnsupportedProductType;

    PurchaseResult results = co_await PurchaseProductAsync(productId);
    // This first result carries the transaction that was left unfulfilled. The purchase is
    // repeated just once, so a lasting block ends as NotFulfilled and not in a loop.
    if (results.Status == PurchaseStatus::NotFulfilled) {
        // An earlier purchase stands in the way.
        co_await FulfillProductAsync(productId, results.TransactionId);
        results = co_await PurchaseProductAsync(productId);
    }

    const PurchaseOutcome status = OutcomeOf(results);
    auto fulfillment = FulfillmentResult::NothingToFulfill;
    // The repeated purchase may be NotFulfilled again, so it is fulfilled too. How that went is
    // only reported; the caller gets the status of the purchase.
    if (status == PurchaseOutcome::Succeeded || status == PurchaseOutcome::NotFulfilled)
        fulfillment = co_await FulfillProductAsync(productId, results.TransactionId);

    Telemetry::TrackEvent(
        "ProductPurchase",
        {{"ProductId", productId}, {"PurchaseStatus", ToText(status)}, {"FulfillmentStatus", ToText(fulfillment)}});
    co_return status;
}

bool BuyWithPayPal(const QString& amount)
{
    // The amount is appended unchanged, so the configured address must end where an amount
    // belongs.
    return Browser::Open(QUrl(Configuration::Services().DonationUrl + amount));
}

QString AmountOf(const QString& price)
{
    QString number;
    for (const QChar character : price) {
        // digitValue maps the digits of other scripts to 0 to 9, so the result has ASCII digits
        // only.
        if (character.isDigit())
            number += QString::number(character.digitValue());
        else if (character == '.' || character == ',')
            number += '.';
    }

    // A price is written as its market does, not as the user's locale would: three digits at the end are a group,
    // unless they follow a lone zero. Empty parts come from the dots of a currency such as "kr.".
    QStringList parts = number.split('.', Qt::SkipEmptyParts);
    // "1.200,50 kr." splits into 1, 200 and 50; the last has two digits, so it gets the separator,
    // as in 1200,50. "1,234" gives 1234, while "0.500" keeps its fraction because of the zero.
    // Without digits there are no parts, and the size test keeps last() and first() from being
    // called.
    if (parts.size() > 1 && (parts.last().size() != 3 || parts.first() == "0"))
        parts.last().prepend(Locales::FormattingLocale().decimalPoint());
    return parts.join(QString());
}

} // namespace Orvinel::SolvaneApp::Core::Purchases
