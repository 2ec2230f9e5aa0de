/*
 * Runs the donation purchases and the price parsing of Purchases against an installed TestStore,
 * with a TelemetryRecorder catching what gets reported. A test sets the store's products, answers
 * or failures first, then calls Buy or LoadDonationsAsync and compares the outcome, the store's
 * call counts and the recorded events. The price test needs neither helper and depends on the
 * locale environment alone.
 */
#include "core/Purchases.h"

#include "tests/support/MockNetwork.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestStore.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using namespace Platform;
using ::testing::ElementsAre;
using ::testing::Field;
using Call = TestStore::Call;

class PurchasesTest : public ::testing::Test {
protected:
    // Each product decides one case. "tip" lacks the donate prefix and stays out of the listing,
    // "DONATE_Tea" shows that the prefix matches in either case, and the false on "donate_forever"
    // makes it listed but not purchasable.
    PurchasesTest() { m_store.Products = {{"DONATE_Tea", "$1"}, {"tip", "$2"}, {"donate_forever", "$3", false}}; }

    static PurchaseOutcome Buy(const QString& productId = "DONATE_Tea")
    {
        return WaitFor(Purchases::DonateAsync(productId));
    }

    // Joins product, purchase status and fulfilment status, so one comparison covers all three:
    // "DONATE_Tea NotPurchased NothingToFulfill".
    QString LastPurchase() const
    {
        const Properties event = m_telemetry.LastEvent("ProductPurchase");
        return Format("{0} {1} {2}", event.Get("ProductId"), event.Get("PurchaseStatus"),
                      event.Get("FulfillmentStatus"));
    }

    TestStore& m_store = TestStore::Install();
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
};

TEST_F(PurchasesTest, ListsDonationsAndBuysOnlyListedConsumables)
{
    EXPECT_THAT(WaitFor(Purchases::LoadDonationsAsync()).value(),
                ElementsAre(Field(&Product::ProductId, "DONATE_Tea"), Field(&Product::ProductId, "donate_forever")));
    // Unlike the prefix, the full id must match in case, so "donate_tea" does not find
    // "DONATE_Tea".
    EXPECT_EQ(Buy("donate_tea"), PurchaseOutcome::ProductNotFound);
    EXPECT_EQ(Buy("donate_forever"), PurchaseOutcome::UnsupportedProductType);
    EXPECT_EQ(m_store.CountOf(Call::Purchase), 0);
    EXPECT_FALSE(m_telemetry.EventNames().contains("ProductPurchase"));
}

TEST_F(PurchasesTest, LeavesTheStoreAloneWhileOffline)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network(Offline);

    EXPECT_TRUE(WaitFor(Purchases::LoadDonationsAsync()).value().empty());
    EXPECT_EQ(Buy(), PurchaseOutcome::NetworkUnavailable);
    EXPECT_EQ(m_store.CountOf(Call::LoadListing), 0);
}

TEST_F(PurchasesTest, FulfilsAnEarlierPurchaseAndThenTheNewOne)
{
    const QUuid earlier = QUuid::createUuid();
    const QUuid later = QUuid::createUuid();
    // The answers are used up in order. The first Buy takes two: it fulfils the earlier purchase,
    // then asks again and succeeds. The second Buy gets the last one.
    m_store.PurchaseAnswers = {
        {PurchaseStatus::NotFulfilled, earlier}, {PurchaseStatus::Succeeded, later}, {PurchaseStatus::NotPurchased}};

    EXPECT_EQ(Buy(), PurchaseOutcome::Succeeded);
    EXPECT_EQ(LastPurchase(), "DONATE_Tea Succeeded Succeeded");
    EXPECT_EQ(Buy(), PurchaseOutcome::NotPurchased);
    EXPECT_EQ(LastPurchase(), "DONATE_Tea NotPurchased NothingToFulfill");
    EXPECT_THAT(m_store.Fulfilled, ElementsAre(earlier, later));
}

TEST_F(PurchasesTest, ReportsEachFailureOfTheStore)
{
    // The purchase itself went through, so the outcome stays Succeeded and just the fulfilment
    // status and BIL002 tell of the failure.
    m_store.Fail(Call::Fulfill, StoreException("Down"));
    EXPECT_EQ(Buy(), PurchaseOutcome::Succeeded);
    EXPECT_EQ(LastPurchase(), "DONATE_Tea Succeeded ServerError");

    m_store.Fail(Call::Purchase, StoreException("Down"));
    EXPECT_EQ(Buy(), PurchaseOutcome::NotPurchased);

    m_store.Fail(Call::LoadListing, StoreException("Down"));
    EXPECT_EQ(Buy(), PurchaseOutcome::ProductNotFound);
    EXPECT_FALSE(WaitFor(Purchases::LoadDonationsAsync()));

    // BIL003 comes twice because both Buy and LoadDonationsAsync load the listing.
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("BIL002", "BIL001", "BIL003", "BIL003"));
    EXPECT_EQ(m_telemetry.LastError("BIL001").Get("ProductId"), "DONATE_Tea");
}

TEST(PurchasesAmountTest, KeepsTheValueOfAPrice)
{
    // The decimal mark of the result follows the locale, not the price: "$1.99" becomes "1,99"
    // under de_DE. Grouping marks vanish, as in "1.200,50 kr." to "1200,50", the dot of "Rs." is
    // no decimal mark, and Arabic digits come out as 15.
    const struct {
        const char* Locale;
        const char* Price;
        const char* Amount;
    } rows[] = {
        {"en_US", "$1.99", "1.99"},           {"de_DE", "$1.99", "1,99"},    {"de_DE", "1,99 €", "1,99"},
        {"en_US", "¥1,200", "1200"},          {"de_DE", "1.200 Ft", "1200"}, {"en_US", "$1,200.50", "1200.50"},
        {"de_DE", "1.200,50 kr.", "1200,50"}, {"en_US", "Rs. 120", "120"},   {"fr_FR", "1 200,5 €", "1200,5"},
        {"en_US", "KD 0.750", "0.750"},       {"en_US", "١٥ د.إ", "15"},
    };
    for (const auto& row : rows) {
        // Neighbouring rows switch locales, so AmountOf must look the locale up on each call.
        qputenv("LC_ALL", row.Locale);
        EXPECT_EQ(Purchases::AmountOf(row.Price), row.Amount) << row.Price;
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
