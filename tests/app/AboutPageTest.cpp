/*
 * Drives the About page in a test window by control names and visible texts. The fixture replaces
 * the clock and the store, and the tests then choose settings or play update checks and
 * installations through TestStore. Results are read from the window and, where they must last,
 * from the stored settings.
 */
#include "app/infrastructure/Navigation.h"
#include "app/updates/AppUpdates.h"
#include "core/Texts.h"
#include "data/settings/Settings.h"
#include "platform/system/ChosenLanguage.h"
#include "tests/app/TestWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RefusedSettingWrites.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestStore.h"
#include "tests/support/WebService.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using namespace testing;
using Data::Settings::GeneralSettings;

class AboutPage : public Test {
protected:
    AboutPage()
    {
        FakeClock::Install();
        // Keeps the check that follows the window's opening out of the way.
        GeneralSettings().SetDismissUpdateCheckTo(Clock::Now().addDays(1));
    }

    TestStore& m_store = TestStore::Install();
};

TEST_F(AboutPage, OffersNothingThatNeedsAMissingService)
{
    m_store.HasUpdateService = false;
    const TestWindow window("m_about");

    // No help or donation address is configured in this test either, and the entries must then be
    // absent, not merely disabled.
    for (const char* name : {"Updates", "Changelog", "Preview", "TermsOfUse", "SendFeedback", "IsDonationMenuShown"})
        EXPECT_FALSE(window.Has(name)) << name;
    window.SaveScreenshots("about-bare");
    window.Click("Troubleshooting");
    EXPECT_TRUE(window.Shows("TroubleshootingDialog"));
}

TEST_F(AboutPage, ThemeAndLanguageChangeAtOnceAndAreKept)
{
    const WebService service;
    Configure("HelpUrl", "https://help.example/");
    Configure("DonationUrl", "https://donate.example/");
    const TestWindow window("m_about");
    // Takes a pixel near the corner as the background. Lightness runs from 0 to 255, so above 200
    // is plainly light and below 60 plainly dark.
    const auto lightness = [&] { return window.Screenshot().pixelColor(2, 2).lightness(); };
    EXPECT_GT(lightness(), 200);

    window.Choose("AppTheme", "Dark");
    EXPECT_LT(lightness(), 60);
    EXPECT_EQ(GeneralSettings().ThemeChoice(), Data::ThemeChoice::Dark);

    // The open window must change its texts at once, including the value "Dark" chosen just
    // before, which becomes "Dunkel".
    window.Choose("AppLanguage", "Deutsch");
    EXPECT_TRUE(window.Shows("Darstellung"));
    EXPECT_TRUE(window.Shows("Dunkel"));
    EXPECT_EQ(ChosenLanguage::Get(), "de");
    window.SaveScreenshots("about-german", 1250);
}

TEST_F(AboutPage, ThePrivacyChoiceHoldsAtOnce)
{
    const TestWindow window("m_about");
    auto& telemetry = TelemetryRecorder::Install();
    EXPECT_TRUE(window.IsChecked("Error reports and usage data"));

    window.Click("Error reports only");
    // Drops what was reported up to the choice, so that any event found later was sent in spite of
    // it.
    telemetry.Clear();
    window.Click("Troubleshooting");

    EXPECT_TRUE(window.Shows("TroubleshootingDialog"));
    EXPECT_THAT(telemetry.EventNames(), IsEmpty());
    EXPECT_EQ(GeneralSettings().PrivacyMode(), Core::PrivacyMode::Basic);
}

TEST_F(AboutPage, ASwitchGoesBackWhenItsValueCannotBeStored)
{
    Configure("DonationUrl", "https://donate.example/");
    const TestWindow window("m_about");
    // Lets the writes that come with the opening finish, so the refusal meets only the click.
    window.Settle();
    // The setting is stored under a key that differs from the control's name. Writes to it fail as
    // long as this object lives.
    const RefusedSettingWrites refused("= 'IsDonationMenuActivated'");

    window.Click("IsDonationMenuShown");
    EXPECT_TRUE(window.Text("Message").contains("disk full"));
    EXPECT_TRUE(window.IsChecked("IsDonationMenuShown"));
    EXPECT_TRUE(GeneralSettings().IsDonationMenuShown());
}

TEST_F(AboutPage, ShowingThePageAgainChangesNoSetting)
{
    auto& telemetry = TelemetryRecorder::Install();
    {
        const TestWindow window("m_about");
        // What the start itself stored.
        GeneralSettings().SendTelemetryData();
        App::Navigation::RefreshCurrentView();
        telemetry.Clear();
    }
    // The window was closed at the end of the block, so anything reported during its closing is
    // counted too.
    EXPECT_EQ(telemetry.EventNames().count("SetSettings.General"), 0);
}

TEST_F(AboutPage, APreReleaseFixesThePrivacyChoice)
{
    // Neither the case nor the beginning of the name decides: "STABLE" is a release, while
    // "stable-beta" is a preview, which shows the note and locks the choice. The audience is set
    // before the window opens.
    for (const auto& [flight, isPreview] : {std::pair{"STABLE", false}, {"stable-beta", true}}) {
        GeneralSettings().SetAudience(flight);
        const TestWindow window("m_about");
        EXPECT_EQ(window.Has("PreviewNote"), isPreview) << flight;
        EXPECT_EQ(window.Find("Nothing").isEnabled(), !isPreview) << flight;
    }
}

TEST_F(AboutPage, TheUpdateButtonsFollowTheCheck)
{
    m_store.Updates = {{"solvane"}};
    // Keeps the store's answer back until Complete, so the state during the check lasts long
    // enough to be seen.
    const auto search = m_store.Hold(TestStore::Call::GetUpdates);
    const TestWindow window("m_about");

    window.Click("CheckUpdates");
    EXPECT_TRUE(Eventually([&] { return !window.Find("CheckUpdates").isEnabled(); }));
    search.Complete();
    // Declines the offer that follows a found update; the installation is then started from the
    // page's own button.
    window.Click("Not today");
    window.Click("ApplyUpdates");

    ASSERT_TRUE(Eventually([&] { return m_store.IsInstalling(); }));
    m_store.Finish(PackageUpdateState::Completed);
}

TEST_F(AboutPage, InstallWaitsForACheckThatRuns)
{
    m_store.Updates = {{"solvane"}};
    const TestWindow window("m_about");
    window.Click("CheckUpdates");
    window.Click("Not today");
    ASSERT_TRUE(window.Shows("ApplyUpdates"));
    EXPECT_TRUE(window.Find("ApplyUpdates").isEnabled());

    // As the update page and the daily check force one.
    const auto search = m_store.Hold(TestStore::Call::GetUpdates);
    // The update is already known, so the check is forced. While it runs, the install button must
    // be locked although it was usable a moment ago.
    App::AppUpdates::CheckUpdatesAvailability({.force = true});
    EXPECT_TRUE(window.Shows(Core::Texts::Get("AboutPage/Checking")));
    EXPECT_FALSE(window.Find("ApplyUpdates").isEnabled());
    window.SaveScreenshots("about-checking");
    search.Complete();
    window.Click("Not today");
    EXPECT_TRUE(Eventually([&] { return window.Find("ApplyUpdates").isEnabled(); }));
}

TEST_F(AboutPage, SaysWhatCameOfACheckAndOfAnInstallation)
{
    const TestWindow window("m_about");
    const auto says = [&](const char* key) { return window.Shows(Core::Texts::Get(key)); };
    EXPECT_EQ(window.Property("Updates", "description"), "");

    // The call goes on failing until Mend, after which the same button leads to a normal answer.
    m_store.Fail(TestStore::Call::GetUpdates, StoreException("Broken"));
    window.Click("CheckUpdates");
    EXPECT_TRUE(says("AboutPage/CheckFailed"));
    m_store.Mend(TestStore::Call::GetUpdates);
    window.Click("CheckUpdates");
    EXPECT_TRUE(says("AboutPage/NoUpdate"));

    m_store.Updates = {{"solvane"}};
    window.Click("CheckUpdates");
    window.Click("Not today");
    // The failure comes first, because the second turn clicks the same button again and so shows
    // that another try is possible.
    for (const auto& [ending, key] : {std::pair{PackageUpdateState::OtherError, "AboutPage/UpdateFailed"},
                                      {PackageUpdateState::Completed, "AppUpdates_CompletedState"}}) {
        window.Click("ApplyUpdates");
        ASSERT_TRUE(Eventually([&] { return m_store.IsInstalling(); }));
        m_store.Finish(ending);
        EXPECT_TRUE(says(key)) << key;
        window.SaveScreenshots("about-" + ToText(ending));
    }
}

TEST_F(AboutPage, OpensItsLinksAndLeadsToDonationsThatLeftTheMenu)
{
    // Records the address it is given instead of opening a browser.
    InstallFakeProgram("xdg-open", R"(printf %s "$1" > "$HOME/opened")");
    Configure("HelpUrl", "https://help.example/");
    Configure("DonationUrl", "https://donate.example/");
    const TestWindow window("m_about");

    window.Click("TermsOfUse");
    const File opened = Home().FileNamed("opened");
    // The shell creates the file before printf fills it, so waiting for its existence alone could
    // read it empty.
    EXPECT_TRUE(Eventually([&] { return opened.Exists() && opened.ReadAll() == "https://help.example/#terms"; }));

    ASSERT_TRUE(window.Shows("MenuDonation"));
    window.Click("IsDonationMenuShown");
    EXPECT_TRUE(window.Hides("MenuDonation"));
    // Leaves the page and returns, so the way to the donation page is tested after the menu entry
    // has gone and not just at the moment of the switch.
    window.Click("MenuNetwork");
    window.Click("MenuAbout");
    window.Click("MakeDonation");
    EXPECT_TRUE(Eventually([&] { return window.Text("PageTitle") == "Donate"; }));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
