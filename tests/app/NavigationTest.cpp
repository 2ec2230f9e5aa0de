/*
 * Checks how the shell moves between pages, with ProbePages in place of the real ones to log the
 * calls that each page gets. Most tests open a TestWindow, move by menu, keyboard, Navigate or an
 * activation, and then look at the visible page and at the log. TakeCalls empties the log as it
 * returns it, so a test calls it just before the step of interest to drop what came earlier. Two
 * tests use a ShellMenu without a window to look at its entries and their rows.
 */
#include "app/infrastructure/Navigation.h"

#include "app/helpers/WindowLanguage.h"
#include "app/models/TicketItem.h"
#include "app/shell/Navigator.h"
#include "app/shell/ShellMenu.h"
#include "data/settings/Settings.h"
#include "imaging/notifications/PinnedPages.h"
#include "platform/system/ChosenLanguage.h"
#include "tests/app/ProbePages.h"
#include "tests/app/TestWindow.h"
#include "tests/support/TelemetryRecorder.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Orvinel::SolvaneApp::Testing {

namespace {

using namespace App;
using enum PageType;
using Kind = Platform::Activation::Kind;
using Navigation::Navigate;
using testing::ElementsAre;

// Holds the probe pages for the whole test. They are made before the window in the test body and
// outlive it.
class Navigating : public testing::Test {
protected:
    const ProbePages m_pages;
};

TEST_F(Navigating, BackRetracesPagesAndSubPagesWithTheirBreadcrumbs)
{
    const TestWindow window;
    EXPECT_FALSE(window.Has("BackButton"));
    window.Click("MenuLockscreen");
    // The 2 is the parameter of the sub-page. It is checked again after going back, which shows
    // that the history keeps a page's parameter along with the page.
    Navigate(PictureOverlayPage, 2, NavigationLevel::SubPage);
    EXPECT_EQ(window.Text("Breadcrumb0"), "Lock screen");
    EXPECT_EQ(window.Text("PageTitle"), "Text overlay");
    window.SaveScreenshots("sub-page");
    window.Click("MenuNetwork");
    EXPECT_FALSE(window.Has("Breadcrumb0"));
    EXPECT_EQ(Data::Settings::PageStateSettings().LocalSection().Get("ShellPageSelectedSettings"), 6);

    ProbePages::TakeCalls();
    window.Click("BackButton");
    // Going back closes the page being left and tells the earlier one that it was returned to. The
    // order among these calls is left open.
    EXPECT_THAT(ProbePages::TakeCalls(),
                testing::UnorderedElementsAre("NetworkPage.Closing", "PictureOverlayPage.Back",
                                              "PictureOverlayPage.ReturnedTo"));
    EXPECT_EQ(ProbePages::Parameter, 2);
    EXPECT_EQ(window.Text("Breadcrumb0"), "Lock screen");

    // The three steps back use three different ways: the button on screen, the back button of the
    // mouse, and Alt with the left arrow. The last one empties the history, so the button goes
    // away.
    window.Click("ProbeButton", Qt::BackButton);
    EXPECT_EQ(window.Text("PageTitle"), "Lock screen");
    window.Press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(window.Shows("BackgroundPage"));
    EXPECT_FALSE(window.Has("BackButton"));
}

TEST_F(Navigating, TheMenuLoadsItsHighContrastPicturesAgainAtTheSameAddress)
{
    ShellMenu menu;
    ShellMenuItem* health = menu.FooterItems().front();
    ShellMenuItem* bing = menu.SettingsItems().at(2);
    EXPECT_EQ(health->IconUrl(), QUrl("ContrastStandard/Warning.svg"));
    EXPECT_EQ(bing->IconUrl(), QUrl("ContrastStandard/PictureProvider.svg"));

    QStringList seen;
    QObject::connect(health, &ShellMenuItem::iconUrlChanged, [&] { seen << health->IconUrl().toString(); });
    // The menu starts with the standard pictures, so this call changes no address and adds nothing
    // to the list.
    menu.RefreshHighContrastTheme(false);
    menu.RefreshHighContrastTheme(true);
    // The scheme may have changed under the same folder, and the picture with it.
    menu.RefreshHighContrastTheme(true);
    menu.RefreshHighContrastTheme(false);
    // The second of the two calls with true ends at the address it started from. It passes through
    // an empty one in between, because an image whose address does not change is not loaded again.
    EXPECT_THAT(
        seen, ElementsAre("ContrastHigh/Warning.svg", "", "ContrastHigh/Warning.svg", "ContrastStandard/Warning.svg"));
}

TEST_F(Navigating, TheMenuHasRowsOnlyForItsShownEntriesAndKeepsTheirOrder)
{
    ShellMenu menu;
    ShownMenuItems& footer = *menu.ShownFooterItems();
    ShellMenuItem* health = menu.FooterItems().at(0);
    ShellMenuItem* update = menu.FooterItems().at(1);
    // Reads the keys through the model's role, as a view would, and not from the menu's own list.
    const auto rows = [&] {
        QStringList keys;
        for (int row = 0; row < footer.rowCount(); ++row)
            keys << footer.index(row).data(ShownMenuItems::ItemRole).value<ShellMenuItem*>()->KeyName();
        return keys;
    };
    QStringList changes;
    QObject::connect(&footer, &QAbstractItemModel::rowsInserted,
                     [&](auto, int first) { changes << Format("+{0}", first); });
    QObject::connect(&footer, &QAbstractItemModel::rowsRemoved,
                     [&](auto, int first) { changes << Format("-{0}", first); });
    // Resets are recorded too, so that a model which rebuilt all its rows instead of moving single
    // ones would fail the check of the changes.
    QObject::connect(&footer, &QAbstractItemModel::modelReset, [&] { changes << "reset"; });
    ASSERT_THAT(rows(), ElementsAre());

    // The later entry is shown first and gets row 0. The earlier one then also enters at row 0 and
    // pushes it to row 1, and showing it a second time changes nothing. Hiding them gives "-1" and
    // "-0", and the last call "+0".
    update->SetIsVisible(true);
    health->SetIsVisible(true);
    health->SetIsVisible(true);
    EXPECT_THAT(rows(), ElementsAre(health->KeyName(), update->KeyName()));
    update->SetIsVisible(false);
    health->SetIsVisible(false);
    update->SetIsVisible(true);
    EXPECT_THAT(rows(), ElementsAre(update->KeyName()));
    // Each entry comes and goes in its own place, and the rows of the others stay.
    EXPECT_THAT(changes, ElementsAre("+0", "+0", "-1", "-0", "+0"));
    EXPECT_EQ(menu.ShownSettingsItems()->rowCount(),
              std::ranges::count_if(menu.SettingsItems(), &ShellMenuItem::IsVisible));
}

TEST_F(Navigating, ABreadcrumbOrTheSelectedEntryLeadsUpFromASubPage)
{
    const TestWindow window;
    // Both ways start from a sub-page of the background page. The second clicks the entry that is
    // already selected, which must lead up and not be ignored.
    for (const char* way : {"Breadcrumb0", "MenuBackground"}) {
        Navigate(PictureOverlayPage, {}, NavigationLevel::SubPage);
        window.Click(way);
        EXPECT_TRUE(window.Shows("BackgroundPage"));
        EXPECT_FALSE(window.Has("Breadcrumb0"));
    }

    // Installed after the loop, so the moves above do not count among the page views.
    auto& telemetry = TelemetryRecorder::Install();
    ProbePages::TakeCalls();
    window.Click("MenuBackground");
    // On the page itself, a click on its own entry only updates the view. It is no new visit and
    // reports no page view.
    EXPECT_THAT(ProbePages::TakeCalls(), ElementsAre("BackgroundPage.UpdateView"));
    EXPECT_EQ(telemetry.EventNames().count("PageView"), 0);
    window.Click("MenuAbout");
    EXPECT_EQ(telemetry.EventNames().count("PageView"), 1);
}

TEST_F(Navigating, AnOverlayCoversTheShellAndLeavingItRefreshesThePageBelow)
{
    const TestWindow window;
    // Gives the keyboard to a control of the page below, so that its return after the overlay
    // closes can be checked.
    window.TabTo("ProbeButton");
    Navigate(PicturePage, {}, NavigationLevel::Root);
    EXPECT_TRUE(window.Shows("PicturePage"));
    EXPECT_FALSE(window.Has("MenuNetwork"));

    ProbePages::TakeCalls();
    window.Press(Qt::Key_Escape);
    EXPECT_THAT(ProbePages::TakeCalls(),
                ElementsAre("PicturePage.Closing", "BackgroundPage.Refresh", "BackgroundPage.ReturnedTo"));
    EXPECT_EQ(window.Window().activeFocusItem(), &window.Find("ProbeButton"));

    Navigate(PicturePage, {}, NavigationLevel::Root);
    ProbePages::TakeCalls();
    // The button names the page that already lies under the overlay. The overlay closes, and the
    // page gets UpdateView where going back would have given it ReturnedTo.
    Navigation::HandleNotificationButton("m_background");
    window.Settle();
    EXPECT_THAT(ProbePages::TakeCalls(),
                ElementsAre("PicturePage.Closing", "BackgroundPage.Refresh", "BackgroundPage.UpdateView"));
}

TEST_F(Navigating, TheUpdatePageHoldsTheUserUntilItIsLeftByAnotherRoute)
{
    const TestWindow window;
    window.Click("MenuAbout");
    Navigate(AppUpdatePage, {}, NavigationLevel::Root);
    window.Press(Qt::Key_Escape);
    // Neither Escape nor a call from code leaves the update page. GoBack reports this by returning
    // false.
    EXPECT_FALSE(Navigation::GoBack());
    EXPECT_FALSE(window.Has("BackButton"));

    // The identifier is in capitals on purpose: notification buttons match it in any case, while a
    // launch does not, as the activation table shows.
    Navigation::HandleNotificationButton("M_NETWORK");
    EXPECT_TRUE(window.Shows("NetworkPage"));
    // Back leads to the about page and not to the update page, so a page that holds the user
    // leaves no entry in the history.
    window.Click("BackButton");
    EXPECT_TRUE(window.Shows("AboutPage"));
}

TEST_F(Navigating, APageThatCannotBeMadeIsExplainedAndThePresentOneStays)
{
    ProbePages::Broken = BingImagePage;
    const TestWindow window;
    window.Click("MenuBingImage");
    EXPECT_EQ(window.Text("Message"), "Failed to load Page BingImagePage: It is broken.");
    window.Click("RejectButton");

    EXPECT_TRUE(window.Shows("BackgroundPage"));
    // The menu has to go on working after the failure, so another page is opened from it.
    window.Click("MenuNetwork");
    EXPECT_TRUE(window.Shows("NetworkPage"));
}

TEST_F(Navigating, ANotificationThatOpensTheViewerAtAColdStartKeepsTheSplashScreenUntilTheViewerShows)
{
    const TestWindow window({Kind::Notification, "daily-bing"});
    // Neither the first page nor the menu flashes up before the viewer covers them.
    EXPECT_TRUE(window.Application().Navigation().IsSplashVisible());
    EXPECT_TRUE(window.Shows("PicturePage"));
    // Checked only after the viewer has shown, since the splash screen has to last until then.
    EXPECT_FALSE(window.Application().Navigation().IsSplashVisible());
}

TEST_F(Navigating, ANotificationWhoseViewerFailsAtAColdStartStillBringsUpTheMenu)
{
    ProbePages::Broken = PicturePage;
    const TestWindow window({Kind::Notification, "daily-bing"});
    window.Click("RejectButton");

    // With the viewer gone, the page of the notification's picture source remains, and the menu
    // must be there to leave it.
    EXPECT_TRUE(window.Shows("BingImagePage"));
    EXPECT_TRUE(window.Shows("MenuNetwork"));
}

TEST_F(Navigating, ANarrowWindowKeepsItsMenuInADrawerThatTheKeyboardWorks)
{
    const TestWindow window;
    // At this width the entries are no longer on screen but in a drawer behind MenuButton.
    window.Resize(500);
    EXPECT_FALSE(window.Has("MenuLockscreen"));

    window.TabTo("MenuButton");
    window.Press(Qt::Key_Return);
    // The keyboard reaches the drawer some time after it opens. Without this wait, the next key
    // could still go to the button.
    ASSERT_TRUE(Eventually([&] { return window.Focused() == "MenuBackground"; }));
    // Escape closes the drawer, and the keyboard is back on the button.
    window.Press(Qt::Key_Escape);
    EXPECT_TRUE(window.Hides("MenuBackground"));
    EXPECT_TRUE(Eventually([&] { return window.Focused() == "MenuButton"; })) << window.Focused().toStdString();

    window.Press(Qt::Key_Return);
    ASSERT_TRUE(Eventually([&] { return window.Focused() == "MenuBackground"; }));
    // Moves from the background entry to the lock screen entry below it, which Return then opens.
    // Choosing an entry also closes the drawer and gives the keyboard back to the button.
    window.Press(Qt::Key_Down);
    window.Screenshot("drawer");
    window.Press(Qt::Key_Return);
    EXPECT_TRUE(window.Shows("LockscreenPage"));
    EXPECT_TRUE(window.Hides("MenuLockscreen"));
    EXPECT_TRUE(Eventually([&] { return window.Focused() == "MenuButton"; })) << window.Focused().toStdString();

    window.TabTo("BackButton");
    window.Press(Qt::Key_Space);
    EXPECT_TRUE(window.Shows("BackgroundPage"));
    window.TabTo("ProbeButton");
    window.Press(Qt::Key_Q, Qt::ControlModifier);
    // Ctrl+Q closes the application, and 0 is the exit code of an orderly end.
    EXPECT_EQ(WaitFor(window.Application().WaitUntilClosedAsync()), 0);
}

// The keyboard stays with the menu as the menu changes its form: the entries of a wide window, the button of a narrow
// one.
TEST_F(Navigating, TheKeyboardStaysWithTheMenuAsTheWindowNarrowsAndWidens)
{
    const TestWindow window;
    window.TabTo("MenuLockscreen");
    window.Resize(500);
    EXPECT_TRUE(Eventually([&] { return window.Focused() == "MenuButton"; })) << window.Focused().toStdString();
    window.Resize(1000);
    // The keyboard returns to the entry of the page on show, not to MenuLockscreen, where it was
    // before the window became narrow.
    EXPECT_TRUE(Eventually([&] { return window.Focused() == "MenuBackground"; })) << window.Focused().toStdString();
    // And from the drawer, which closes.
    window.Resize(500);
    window.Press(Qt::Key_Return);
    ASSERT_TRUE(Eventually([&] { return window.Focused() == "MenuBackground"; }));
    // Moves off the selected entry, so that the check after widening can tell the selected entry
    // from the one last focused.
    window.Press(Qt::Key_Down);
    window.Resize(1000);
    EXPECT_TRUE(Eventually([&] { return window.Focused() == "MenuBackground"; })) << window.Focused().toStdString();

    // Elsewhere, the keyboard stays where it was.
    window.TabTo("ProbeButton");
    window.Resize(500);
    window.Resize(1000);
    EXPECT_EQ(window.Focused(), "ProbeButton");
}

TEST_F(Navigating, TheContextMenuOfAnEntryPinsAndUnpinsItsPage)
{
    auto& telemetry = TelemetryRecorder::Install();
    const TestWindow window;
    window.Click("MenuBingImage", Qt::RightButton);
    window.Click("Pin");
    // Pinning finishes some time after the click, so the state is polled.
    EXPECT_TRUE(Eventually([] { return Imaging::PinnedPages::IsPinned("m_bing"); }));
    EXPECT_EQ(telemetry.LastEvent("PinMenuToStart").Get("View"), "BingImage");

    // The same menu is opened by keyboard this time. It now offers Unpin, because the page is
    // pinned.
    window.TabTo("MenuBingImage");
    window.Press(Qt::Key_Menu);
    ASSERT_TRUE(window.Shows("Unpin"));
    window.Press(Qt::Key_Down);
    window.Press(Qt::Key_Return);
    EXPECT_TRUE(Eventually([] { return !Imaging::PinnedPages::IsPinned("m_bing"); }));
    // Opening the context menu of an entry and choosing from it must not open the entry's page.
    EXPECT_TRUE(window.Has("BackgroundPage"));
}

TEST_F(Navigating, AFingerHeldOnAnEntryOpensItsMenuWhereALongClickOpensItsPage)
{
    // A shorter long press, for a quicker test.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(300);
    const TestWindow window;
    // A long press with the mouse counts as a plain click, so it opens the page and no menu.
    window.Hold("MenuBingImage", TestWindow::Pointer::Mouse);
    EXPECT_TRUE(window.Has("BingImagePage"));
    EXPECT_FALSE(window.Has("Pin"));

    window.Hold("MenuNetwork", TestWindow::Pointer::Finger);
    EXPECT_TRUE(window.Shows("Pin"));
    // Gives a wrongly started move to the network page time to happen. Otherwise the checks below
    // could pass too early.
    window.Settle();
    EXPECT_TRUE(window.Has("BingImagePage"));
    EXPECT_FALSE(window.Has("NetworkPage"));
}

TEST_F(Navigating, ASwitchedOffDonationEntryShowsOnlyWhileItsPageDoes)
{
    // Set before the window is made, so that the menu comes up without the entry.
    Data::Settings::GeneralSettings().SetIsDonationMenuShown(false);
    const TestWindow window;
    EXPECT_FALSE(window.Has("MenuDonation"));
    // The page can still be reached without its entry. While it is open the entry appears, so that
    // the menu can show where the user is.
    Navigate(DonationPage);
    EXPECT_TRUE(window.Has("MenuDonation"));
    window.Click("MenuAbout");
    EXPECT_FALSE(window.Has("MenuDonation"));
}

TEST_F(Navigating, AHiddenWindowReportsItsPageAndRefreshesItWhenItReturns)
{
    const TestWindow window;
    // Opening the window must not count as a return to it. The call also empties the log for the
    // checks that follow.
    EXPECT_THAT(ProbePages::TakeCalls(), testing::Not(testing::Contains("BackgroundPage.Refresh")));
    window.Window().showMinimized();
    EXPECT_THAT(ProbePages::TakeCalls(), ElementsAre("BackgroundPage.SendTelemetryData"));
    // An empty activation only brings the window back. The page stays and is refreshed once.
    window.Application().Activate({});
    EXPECT_THAT(ProbePages::TakeCalls(), ElementsAre("BackgroundPage.Refresh"));
}

TEST_F(Navigating, TheLanguageChangesAtOnceAndIsKept)
{
    const TestWindow window("m_network");
    WindowLanguage::Switch("de");

    EXPECT_TRUE(Eventually([&] { return window.Text("PageTitle") == "Netzwerk"; }));
    EXPECT_EQ(window.Text("MenuLockscreen"), "Sperrbildschirm");
    EXPECT_EQ(window.Text("ProbeButton"), "Mehr");
    // Pages are shown in the new language without a new step in the history, so there is nothing
    // to go back to.
    EXPECT_FALSE(window.Has("BackButton"));
    EXPECT_EQ(Platform::ChosenLanguage::Get(), "de");
}

TEST_F(Navigating, AnIdleWindowDrawsNoFrames)
{
    const TestWindow window;
    window.Settle();
    int frames = 0;
    // The connection ends with this object. It is declared after the counter and so destroyed
    // before it, which means that frames drawn while the window closes cannot touch a counter that
    // is gone.
    const QObject listener;
    QObject::connect(&window.Window(), &QQuickWindow::frameSwapped, &listener, [&] { ++frames; });
    // Counts afresh on each call and succeeds only if no frame comes within 1.2 seconds.
    const auto isQuiet = [&] {
        frames = 0;
        return !Eventually([&] { return frames > 0; }, 1200ms);
    };
    // Animations from the start may still be running, so quiet spells are tried for up to 20
    // seconds. A window that keeps drawing fails every try.
    EXPECT_TRUE(Eventually(isQuiet, 20s));
}

TEST_F(Navigating, ASupportAddressHandsItsTicketToTheAboutPageWithoutReportingTheKey)
{
    const QUuid id = QUuid::createUuid();
    // The key goes into the address without braces and the id with them, so both ways of writing
    // are covered.
    const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto& telemetry = TelemetryRecorder::Install();
    const TestWindow window({Kind::Protocol, Format("solvane://Support?key={0}&id={1}", key, id.toString())});

    ASSERT_TRUE(window.Shows("AboutPage"));
    EXPECT_EQ(ProbePages::Parameter.value<TicketItem>().Id, id);
    EXPECT_EQ(ProbePages::Parameter.value<TicketItem>().Key, QUuid(key));
    // Searches the values of every recorded event, not only those of page views, as the key must
    // not turn up in any of them.
    for (const auto& event : telemetry.Events()) {
        for (const auto& property : event.Values)
            EXPECT_FALSE(property.second.contains(key));
    }
}

// One activation and the page it has to lead to, both at a cold start and in a window that is
// already open.
struct ActivationCase {
    const char* Name;
    Kind Type;
    const char* Argument;
    const char* Page;
};

// Whatever names no page falls back to the background page. A launch takes identifiers exactly as
// written, while a notification accepts them in any case. The leading space in " app-updates"
// makes that name unknown, and "supports" differs from the host of a support address by one
// letter.
const ActivationCase ActivationCases[] = {
    {"APagesIdentifier", Kind::Launch, "m_lockscreen", "LockscreenPage"},
    {"AnIdentifierInCapitalsNamesNothing", Kind::Launch, "M_NETWORK", "BackgroundPage"},
    {"TheHealthEntryIsNoPage", Kind::Launch, "m_healthissues", "BackgroundPage"},
    {"TheIssuesNotification", Kind::Notification, "app-issues", "AboutPage"},
    {"AnyOtherNotificationIsAnIdentifierInAnyCase", Kind::Notification, "M_WinSpotlight", "WinSpotlightImagePage"},
    {"AnUnknownNotification", Kind::Notification, " app-updates", "BackgroundPage"},
    {"AnAddressOfAnotherHost", Kind::Protocol, "solvane://supports?id=1", "BackgroundPage"},
};

class Activating : public testing::TestWithParam<ActivationCase> {
    const ProbePages m_pages;
};

TEST_P(Activating, ShowsThePageAtAColdStartAndInAnOpenWindow)
{
    const Platform::Activation activation{GetParam().Type, GetParam().Argument};
    {
        // The inner scope closes this window before the next one opens, so the two starts do not
        // affect each other.
        const TestWindow window(activation);
        window.Settle();
        EXPECT_TRUE(window.Has(GetParam().Page));
    }
    // This window starts without an activation, on the background page. For the rows that expect
    // that page, this half checks that the activation leads nowhere else.
    const TestWindow window;
    window.Application().Activate(activation);
    window.Settle();
    EXPECT_TRUE(window.Has(GetParam().Page));
}

INSTANTIATE_TEST_SUITE_P(, Activating, testing::ValuesIn(ActivationCases), RowName);

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
