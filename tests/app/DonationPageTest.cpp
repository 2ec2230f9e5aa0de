/*
 * Walks through the donation page with its two ways to give, a web page and the store, and with
 * neither set up. The store and the web service are doubles, and a fake xdg-open writes the
 * address it gets to a file in the temporary home, where Opens looks for it. What is configured
 * before the window is made decides what the page offers at first. The menu entry is followed as
 * well, since hiding it takes effect only once the page is left.
 */
#include "core/Texts.h"
#include "data/settings/Settings.h"
#include "platform/storage/XdgFolders.h"
#include "tests/app/TestWindow.h"
#include "tests/support/RefusedSettingWrites.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestStore.h"
#include "tests/support/WebService.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using Call = TestStore::Call;
using Core::Texts::GetError;
using Data::Settings::GeneralSettings;

class DonationPageTest : public ::testing::Test {
protected:
    // Overwrites the file on each call, so it holds the last address opened.
    DonationPageTest() { InstallFakeProgram("xdg-open", "echo \"$1\" > \"$HOME/opened\""); }

    static void SetUpDonationPage() { Configure("DonationUrl", "https://donate.example/solvane/"); }

    // Donate_CoffeeLarge is left out on purpose: the page has to show "-" for it and disable its
    // button.
    static TestStore& SetUpStore()
    {
        TestStore& store = TestStore::Install();
        store.Products = {
            {"Donate_CoffeeSmall", "$1.99"}, {"Donate_CoffeeMedium", "$3.99"}, {"Donate_CoffeeExtraLarge", "¥1,200"}};
        return store;
    }

    // This folder makes the app count as a copy from the store. With it a donation is bought
    // there, and without it the donation page opens.
    static void AddStoreReceipts()
    {
        QDir().mkpath(XdgFolders::Local().FolderNamed("_WinStoreSDK_Receipt_Cache").Path());
    }

    // The program runs as a process of its own, so the file may not exist yet. Failing to open it
    // counts as not yet, and the check is repeated. Trimming removes the line break that echo
    // adds.
    [[nodiscard]] static bool Opens(const QByteArray& address)
    {
        return Eventually([&] {
            QFile file(Home().FileNamed("opened").Path());
            return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == address;
        });
    }
};

TEST_F(DonationPageTest, AsksForNothingWhereNothingIsSetUp)
{
    const TestWindow window("m_donation");

    EXPECT_TRUE(window.Shows("DonationsNotSetUp"));
    EXPECT_FALSE(window.Has("Donate_PayPayl") || window.Has("Donate_CoffeeSmall") || window.Has("IsMenuShown"));
    window.SaveScreenshots("donation-none");
    window.Click("MenuNetwork");
    EXPECT_TRUE(window.Hides("MenuDonation"));
}

TEST_F(DonationPageTest, OpensTheDonationPageAndLeavesTheMenuWhenTold)
{
    SetUpDonationPage();
    const auto& telemetry = TelemetryRecorder::Install();
    const TestWindow window("m_network");

    window.Click("MenuDonation");
    window.Click("Donate_PayPayl");
    EXPECT_TRUE(Opens("https://donate.example/solvane/15"));
    EXPECT_EQ(telemetry.LastEvent("UserAction.Donation").Get("Action"), "Donate_PayPayl");
    EXPECT_FALSE(window.Has("Donate_CoffeeSmall"));
    window.SaveScreenshots("donation-page");

    window.Click("IsMenuShown");
    EXPECT_FALSE(GeneralSettings().IsDonationMenuShown());
    // The setting is already off, but the entry stays while its page is open and goes with the
    // move to another one.
    EXPECT_TRUE(window.Has("MenuDonation"));
    window.Click("MenuNetwork");
    EXPECT_TRUE(window.Hides("MenuDonation"));
}

TEST_F(DonationPageTest, TheMenuSwitchGoesBackWhenItsValueCannotBeStored)
{
    SetUpDonationPage();
    const TestWindow window("m_donation");
    // Lets the window finish starting before writes are refused, so that the refusal meets the
    // click.
    window.Settle();
    const RefusedSettingWrites refused("= 'IsDonationMenuActivated'");

    window.Click("IsMenuShown");
    EXPECT_TRUE(window.Text("Message").contains("disk full"));
    // The switch must show the stored value again, not the one that was clicked.
    EXPECT_TRUE(window.IsChecked("IsMenuShown"));
}

TEST_F(DonationPageTest, BuysInTheStoreAndGivesThanks)
{
    WebService service;
    service.SetSettings(R"({"D87M9": true})");
    SetUpDonationPage();
    Configure("HelpUrl", "https://help.example/");
    TestStore& store = SetUpStore();
    // Answers for the first two purchases, shown as the two messages below. The third click finds
    // none left and succeeds, which is why one purchase is fulfilled.
    store.PurchaseAnswers = {{PurchaseStatus::NotPurchased}, {PurchaseStatus::AlreadyPurchased}};
    const TestWindow window("m_donation");
    AddStoreReceipts();

    EXPECT_EQ(window.Text("Donate_CoffeeSmall"), "$1.99");
    EXPECT_EQ(window.Text("Donate_CoffeeLarge"), "-");
    EXPECT_FALSE(window.Find("Donate_CoffeeLarge").isEnabled());
    window.SaveScreenshots("donation-store");

    for (const QString& message : {GetError("PurchaseCancelledContent"), GetError("PurchaseUnexpectedError", 1)}) {
        window.Click("Donate_CoffeeSmall");
        EXPECT_EQ(window.Text("Message"), message);
        window.Click("RejectButton");
        ASSERT_TRUE(window.Hides("MessageDialog"));
    }

    window.Click("Donate_CoffeeSmall");
    window.Click("HideDonationMenu");
    window.SaveScreenshots("donation-thanks");
    EXPECT_EQ(store.Fulfilled.size(), 1);
    EXPECT_FALSE(GeneralSettings().IsDonationMenuShown());
    EXPECT_FALSE(window.IsChecked("IsMenuShown"));
    // The button works both ways: the first click hid the entry, and this one brings it back,
    // which the switch on the page follows.
    window.Click("HideDonationMenu");
    EXPECT_TRUE(window.IsChecked("IsMenuShown"));
}

TEST_F(DonationPageTest, ACopyFromElsewhereDonatesThePriceOnThePage)
{
    WebService service;
    service.SetSettings(R"({"D87M9": true})");
    TestStore& store = SetUpStore();
    const TestWindow window("m_donation");

    // No receipts folder and no donation address yet, so there is nowhere to send the user.
    // Setting the address then helps in the same window, without a restart.
    window.Click("Donate_CoffeeExtraLarge");
    EXPECT_EQ(window.Text("Message"), GetError("DonationsUnavailable"));
    window.Click("RejectButton");
    ASSERT_TRUE(window.Hides("MessageDialog"));

    SetUpDonationPage();
    window.Click("Donate_CoffeeExtraLarge");
    // The amount is the digits of the listed price: "¥1,200" loses its sign and its comma and
    // becomes 1200.
    EXPECT_TRUE(Opens("https://donate.example/solvane/1200"));
    EXPECT_EQ(store.CountOf(Call::Purchase), 0);
}

TEST_F(DonationPageTest, SurvivesAListingThatIsLateOrMissing)
{
    TestStore& store = SetUpStore();
    // Keeps the listing pending until Complete is called, so the page can be left while it still
    // loads. The answer then arrives for a page no longer shown.
    const Completion<> listing = store.Hold(Call::LoadListing);
    const TestWindow window("m_donation");
    EXPECT_TRUE(window.Shows("Donate_CoffeeSmallLoading"));
    window.Click("MenuNetwork");
    listing.Complete();
    window.Settle();

    // Coming back asks for the listing again, and this time it fails. The loading sign has to go
    // all the same, and the button stays disabled.
    store.Fail(Call::LoadListing, StoreException("Down"));
    window.Click("MenuDonation");
    EXPECT_FALSE(window.Find("Donate_CoffeeSmall").isEnabled());
    EXPECT_TRUE(window.Hides("Donate_CoffeeSmallLoading"));
    window.SaveScreenshots("donation-no-listing");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
