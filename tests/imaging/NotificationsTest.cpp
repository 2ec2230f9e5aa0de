/*
 * Follows a notification from its payload to what a server receives, then covers the buttons
 * handled in the background and the pinning of pages. Tests that look at the screen first create a
 * TestNotifications server on the fixture's private bus, announce something and read back title,
 * body, image and actions as the server got them. Without such a server an announcement is silent.
 */
#include "imaging/notifications/NotificationHelper.h"
#include "imaging/notifications/PayloadText.h"
#include "imaging/notifications/PinnedPages.h"
#include "tests/imaging/PictureFixture.h"
#include "tests/support/TestNotifications.h"

#include <QImage>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Imaging;
using namespace Platform;
using namespace testing;

TEST(PayloadText, KeepsKnownReferencesAndTakesAllElseAsText)
{
    // Known names and plain decimal numbers are decoded, so &#169; becomes ©. An unknown name,
    // leading zeros, hexadecimal digits or a missing semicolon leave the text as written. In the
    // last row the control character and U+FFFF vanish, and the lone surrogate turns into a
    // question mark.
    const std::pair<QString, QString> cases[] = {
        {"Fish & chips", "Fish & chips"},
        {"&amp; &quot; &#169; &#10;", "& \" © \n"},
        {"&copy; &#00; &#0027; &#x41; &amp", "&copy; &#00; &#0027; &#x41; &amp"},
        {"</text><action arguments='x'/> ]]> {0}", "</text><action arguments='x'/> ]]> {0}"},
        {QString("a\x01\uFFFF 🏔 &") + QChar(0xD800), "a 🏔 &?"},
    };
    for (const auto& [text, shown] : cases) {
        const NotificationPayload toast{"<toast><text/><text>" + PayloadText(text) + "</text></toast>"};
        // Compares the whole notification, so text that broke out of its element and added an
        // action would show as a difference too.
        EXPECT_EQ(toast.Translate(), Notification{.Body = shown}) << qPrintable(toast.Content);
    }
}

class Announcements : public PictureFixture {
protected:
    // A bus of its own keeps the desktop's real notification server out, so a test without
    // TestNotifications has no server at all.
    PrivateBus m_bus{QDBusConnection::SessionBus};
};

TEST_F(Announcements, AnnounceAPictureAndOfferToSaveItUnlessThatHappensAnyway)
{
    const TestNotifications server;
    const SharedPicture bing = Current(PictureType::Bing);
    Settings::BingSettings().SetIsNewPictureAnnounced(true);
    WaitFor(bing->UpdateCacheIfNeededAsync());
    Settings::WinSpotlightSettings().SetIsAutoSaveImage(true);

    NotificationHelper::AnnouncePicture(bing);
    const auto spotlight = NotificationHelper::AnnouncePicture(Current(PictureType::WindowsSpotlight));

    const auto shown = server.OnScreen();
    ASSERT_THAT(shown, SizeIs(2));
    EXPECT_EQ(shown[0].Title, "Today’s Bing picture");
    EXPECT_EQ(shown[0].Body, bing->Description().toHtmlEscaped());
    EXPECT_EQ(PictureServices::Shown(File(shown[0].ImagePath)), PictureServices::BingLandscape().Name);
    EXPECT_EQ(shown[0].Actions.join('|'), "default|Open|bing-save|Save|dismiss|Dismiss|m_bing|Bing settings");
    EXPECT_EQ(shown[1].Actions.join('|'), "default|Open|dismiss|Dismiss|m_winspotlight|Spotlight settings");
    EXPECT_EQ(spotlight->Translate().LaunchArgument, "daily-winspot");
}

TEST_F(Announcements, OfOneSubjectReplaceEachOther)
{
    const TestNotifications server;
    NotificationHelper::AnnounceIssues();
    NotificationHelper::AnnounceUpdates(false);
    NotificationHelper::AnnounceLimitedConnection();
    NotificationHelper::AnnounceUpdates(true);

    // Received also keeps the notifications that were replaced, so all four are checked here and
    // not just the two left on the screen.
    EXPECT_THAT(
        server.Received(),
        Each(AllOf(Field(&TestNotifications::Shown::Title, Ne("")), Field(&TestNotifications::Shown::Body, Ne("")))));
    const auto shown = server.OnScreen();
    ASSERT_THAT(shown, SizeIs(2));
    EXPECT_EQ(shown[0].Title, "Limited connection");
    EXPECT_EQ(shown[1].Title, "Required update available");
    EXPECT_EQ(shown[1].Actions.join('|'), "default|Open|app-updates|Update|app-updates-later|Later|dismiss|Dismiss");
    EXPECT_TRUE(shown[0].ImagePath.isEmpty());
    // The build draws the package's picture beside the programs, where an uninstalled copy finds it.
    EXPECT_EQ(QImage(shown[1].ImagePath).size(), QSize(728, 360)) << qPrintable(shown[1].ImagePath);
}

TEST_F(Announcements, OfUpdatesGiveTheirButtonsIconsWhereTheServerDrawsThem)
{
    // With action-icons a server takes an action's key as an icon name, so the button that is
    // app-updates elsewhere is sent here as system-software-update.
    const TestNotifications server("actions action-icons body");
    NotificationHelper::AnnounceUpdates(false);

    const auto shown = server.Received().at(0);
    EXPECT_TRUE(shown.HasActionIcons);
    EXPECT_EQ(shown.Actions.join('|'),
              "default|Open|system-software-update|Update|appointment-soon|Later|window-close|Dismiss");
}

TEST_F(Announcements, AreSilentWithoutAServerAndReportOneThatRefuses)
{
    EXPECT_FALSE(NotificationHelper::AnnouncePicture(nullptr));
    EXPECT_TRUE(NotificationHelper::AnnouncePicture(Current(PictureType::Bing)));
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());

    const TestNotifications server;
    server.Refuse();
    NotificationHelper::AnnounceIssues();
    EXPECT_EQ(m_telemetry.LastError("TOH001").Get("tag"), "app-issues");
}

TEST_F(Announcements, BackgroundButtonsSaveAndPostpone)
{
    const auto press = [](const char* argument) { return WaitFor(NotificationHelper::ExecuteButtonAsync(argument)); };
    // The result is not needed: the call makes a Spotlight picture current so that there is one to
    // save. No Bing picture is, hence the false for bing-save.
    Current(PictureType::WindowsSpotlight);

    EXPECT_FALSE(press("bing-save"));
    EXPECT_TRUE(press("winspotlight-save"));
    const Folder saved =
        WaitFor(Settings::WinSpotlightSettings().InitializeAutoSaveDirectoryIfEmptyAsync(false)).value();
    EXPECT_EQ(PictureServices::Shown(saved.Files().at(0)), PictureServices::SpotlightLandscape().Name);

    EXPECT_TRUE(press("app-updates-later"));
    EXPECT_EQ(Settings::GeneralSettings().DismissUpdateCheckTo(), Clock::Now().addDays(7));
    EXPECT_THAT([&] { press("app-updates"); },
                ThrowsMessage<Unsupported>(StrEq("Background task action: 'app-updates'")));
}

class Pinning : public PictureFixture {};

TEST_F(Pinning, PinsAndUnpinsPagesByTheirIds)
{
    // Blanks around an id are ignored, so the spellings used here all name one page.
    EXPECT_TRUE(WaitFor(PinnedPages::PinAsync(" m_about ", "About")));
    EXPECT_TRUE(PinnedPages::IsPinned("m_about "));
    EXPECT_TRUE(WaitFor(PinnedPages::UnpinAsync("m_about")));
    EXPECT_FALSE(WaitFor(PinnedPages::UnpinAsync("m_about")));
    EXPECT_THROW(WaitFor(PinnedPages::PinAsync(" ", "Blank")), InvalidArgument);
    EXPECT_THROW(WaitFor(PinnedPages::UnpinAsync(" ")), InvalidArgument);
}

TEST_F(Pinning, NeverFailsItsCaller)
{
    // A file in the place of the folder for launchers makes writing one fail, and that has to come
    // back as false and not as an exception.
    MakeFile(".local/share/applications");
    EXPECT_FALSE(WaitFor(PinnedPages::PinAsync("m_bing", "Bing")));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
