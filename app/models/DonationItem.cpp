#include "app/models/DonationItem.h"

#include "app/helpers/Guarded.h"
#include "app/helpers/Messages.h"
#include "app/infrastructure/Navigation.h"
#include "core/Purchases.h"
#include "core/Texts.h"
#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;
using Texts::GetError;

namespace {

constexpr char SuggestedAmount[] = "15";

QCoro::Task<> ShowErrorAsync(QString message)
{
    co_await Messages::ShowMessageAsync(GetError("ErrorOccurred"), message);
}

QCoro::Task<> OpenDonationPageAsync(QString amount)
{
    if (!Purchases::HasDonationPage())
        co_await ShowErrorAsync(GetError("DonationsUnavailable"));
    else if (!Purchases::BuyWithPayPal(amount))
        co_await ShowErrorAsync(GetError("DonationPageNotOpened"));
}

} // namespace

DonationItem::DonationItem(QString identifier, QString icon, int iconSize, const QString& nameKey)
    : m_identifier(std::move(identifier))
    , m_icon(std::move(icon))
    , m_iconSize(iconSize)
    , m_name(Texts::Get(nameKey))
    , m_price(Texts::Get(IsStoreProduct() ? "DonationItem_NotAvailable" : "DonationItem_PayPal_Price"))
    , m_isAvailable(!IsStoreProduct())
    , m_isLoading(IsStoreProduct())
{
}

bool DonationItem::IsStoreProduct() const
{
    return !m_identifier.contains("PayPayl", Qt::CaseInsensitive);
}

void DonationItem::SetPrice(const std::optional<QString>& price)
{
    SetProperty(m_price, price.value_or("-"), &DonationItem::priceChanged);
    SetProperty(m_isAvailable, price.has_value(), &DonationItem::isAvailableChanged);
    StopLoading();
}

void DonationItem::hideDonationMenu(bool isHidden)
{
    Guarded([&] {
        Data::Settings::GeneralSettings().SetIsDonationMenuShown(!isHidden);
        Navigation::RefreshCurrentView();
        Navigation::RefreshMenu();
    });
}

QCoro::Task<> DonationItem::MakeDonationActionAsync()
{
    Telemetry::TrackAction("Donation", m_identifier);
    if (!IsStoreProduct())
        co_await OpenDonationPageAsync(SuggestedAmount);
    else if (co_await Purchases::CanBuyDonationsAsync())
        co_await BuyAsync();
    else
        co_await OpenDonationPageAsync(Purchases::AmountOf(m_price));
}

QCoro::Task<> DonationItem::BuyAsync()
{
    const PurchaseOutcome status = co_await Purchases::DonateAsync(m_identifier);
    if (status == PurchaseOutcome::Succeeded) {
        const ExtraContent choice{"HideDonationMenuChoice", {{"item", QVariant::fromValue(this)}}};
        co_await Messages::ShowMessageAsync(Texts::Get("ThankYouTitleLabel/Text"),
                                            Texts::Get("ThankYouDonationExplain"), choice);
    } else if (status == PurchaseOutcome::NotPurchased) {
        co_await Messages::ShowMessageAsync(GetError("PurchaseCancelled"), GetError("PurchaseCancelledContent"));
    } else if (status == PurchaseOutcome::NetworkUnavailable) {
        co_await ShowErrorAsync(GetError("UnavailableInternetConnection"));
    } else {
        co_await ShowErrorAsync(GetError("PurchaseUnexpectedError", int(status)));
    }
}

} // namespace Orvinel::SolvaneApp::App
