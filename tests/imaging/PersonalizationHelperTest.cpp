/*
 * Applies Bing and Spotlight pictures to the two targets and checks the desktop, the cache, the
 * stored settings, the events and the number of requests. UseDaily finds the picture that is due
 * by the test clock and applies it, while Use applies one that the test already holds. Tests tend
 * to bring a target into a known state, change one thing, such as a setting, a file, the clock or
 * the desktop's answer, and look at what the next run does.
 */
#include "data/settings/SettingsEvents.h"
#include "imaging/CacheHelper.h"
#include "platform/desktop/Desktop.h"
#include "platform/storage/AtomicFile.h"
#include "tests/imaging/PictureFixture.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Imaging;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Bing = PictureType::Bing;

class PersonalizationHelperTest : public PictureFixture {
protected:
    PersonalizationHelperTest() { Settings::GeneralSettings().SetDisplaySize({1280, 720}); }

    TargetSettings& m_background = Settings::For(Background);
    TargetSettings& m_lockscreen = Settings::For(LockScreen);
};

TEST_F(PersonalizationHelperTest, EachTargetHasItsOwnFitColourAndCaption)
{
    m_background.Set(TargetRows::HasOverlay, true);
    m_lockscreen.Set(TargetRows::Fit, PictureFitOption::Center);
    m_lockscreen.Set(TargetRows::FillColor, Qt::magenta);
    // This size takes precedence over the 1280 by 720 display for Bing pictures, hence the 640x480
    // in the names below.
    Settings::For(Bing).SetOptimalPictureSize({640, 480});
    ASSERT_TRUE(UseDaily(Background, Bing));
    ASSERT_TRUE(UseDaily(LockScreen, Bing));

    // Both targets share the cache folder and the plain files, and suffixes keep their renderings
    // apart: .0.b is the background with its overlay, .4-ff00ff the centred lock screen filled
    // with magenta.
    QStringList names = NamesIn(Cache(Bing));
    EXPECT_THAT(names.replaceInStrings(PictureServices::BingLandscape().Name + "_EN-US20260310", "X"),
                testing::UnorderedElementsAre("X_640x480.jpg", "X_640x480.0.b.jpg", "X_640x480.4-ff00ff.jpg",
                                              "X.preview.jpg", "X.preview.0.b.jpg", "X.preview.4-ff00ff.jpg"));
    EXPECT_THAT(ColorAt(ReadPicture(*m_desktop.LockScreen()), 0.1), IsAbout(Qt::magenta));

    m_background.Set(TargetRows::Source, PictureSourceOption::Slideshow);
    EXPECT_EQ(m_background.CurrentImage()->BackgroundFileName(), "");
}

TEST_F(PersonalizationHelperTest, OverlayChangeRendersAgainWithoutStoringOrDownloading)
{
    m_background.Set(TargetRows::HasOverlay, true);
    ASSERT_TRUE(UseDaily(Background, Bing));
    const QImage before = ReadPicture(*m_desktop.Background());
    m_services.Server().ClearRequests();

    QStringList events;
    const Subscription pictures = SettingsEvents::PictureChanging.Subscribe([&](auto...) { events << "stored"; });
    const Subscription previews =
        SettingsEvents::PicturePreviewChanging.Subscribe([&](bool isForced) { events << ToText(isForced); });

    Settings::PictureOverlaySettings().SetFontColor(Background, Qt::red);
    const SharedPicture picture = m_background.CurrentImage();
    ASSERT_TRUE(Use(Background, picture, {.throwByOverlayChange = true}));
    const QImage after = ReadPicture(*m_desktop.Background());
    EXPECT_NE(after, before);
    EXPECT_EQ(ReadPicture(Cache(Bing).FileNamed(picture->PreviewBackgroundFileName())), after);
    // One preview event, not forced, and no "stored": the picture was rendered again without being
    // set as current again.
    EXPECT_THAT(events, ElementsAre("False"));
    EXPECT_EQ(CountRequests(), 0);
}

TEST_F(PersonalizationHelperTest, EmptyFittedFileIsMadeAgain)
{
    ASSERT_TRUE(UseDaily(Background, Bing));
    const Platform::File fitted = Cache(Bing).FileNamed(m_background.CurrentImage()->BackgroundFileName());
    // The file still exists but has no content, so a check for existence alone would keep it.
    Platform::WriteAtomically(fitted, {});
    ASSERT_TRUE(UseDaily(Background, Bing));
    EXPECT_EQ(PictureServices::Shown(fitted), PictureServices::BingLandscape().Name);
}

TEST_F(PersonalizationHelperTest, ChangeOvertakenByAnotherRunLeavesTheTargetToIt)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    ASSERT_TRUE(Use(Background, Previous(Bing)));
    const SharedPicture shown = m_background.CurrentImage();
    const auto desktop = m_desktop.Background();

    // Another run stores its picture while this one renders: that run is the one that applies.
    const Subscription overtaking =
        SettingsEvents::PicturePreviewChanging.Subscribe([&](bool) { m_background.SetCurrentImage(shown); });
    // The handler above runs inside this call and puts the earlier picture back as current. The
    // call then leaves the desktop alone and still returns true, since being overtaken is not a
    // failure.
    EXPECT_TRUE(Use(Background, Current(Bing), {.throwByDisplaySizeChange = true}));

    EXPECT_EQ(m_background.CurrentImage()->FileName(), shown->FileName());
    EXPECT_EQ(m_desktop.Background(), desktop);
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_F(PersonalizationHelperTest, RefusedPictureKeepsTheOldFilesAndTheReasonIsKnown)
{
    ASSERT_TRUE(UseDaily(Background, Bing));
    const SharedPicture old = m_background.CurrentImage();
    const QString shown = ShownOnDesktop();
    // A day later another picture is due, so the next run really tries to replace the old one.
    m_clock.Advance(24h);

    m_desktop.Refuse();
    EXPECT_FALSE(UseDaily(Background, Bing));
    EXPECT_NE(Platform::Desktop::Problem(), "");
    EXPECT_EQ(ShownOnDesktop(), shown);
    // The desktop still shows the old picture, so its file must outlive the refused change.
    EXPECT_TRUE(FileOf(old).Exists());
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_F(PersonalizationHelperTest, UnsupportedDesktopIsExplainedAndNothingIsFetchedForIt)
{
    qputenv("XDG_CURRENT_DESKTOP", "Unheard-of");
    EXPECT_FALSE(UseDaily(Background, Bing));
    EXPECT_NE(Platform::Desktop::Problem(), "");
    EXPECT_EQ(CountRequests(), 0);

    const SharedPicture picture = Current(Bing);
    EXPECT_FALSE(WaitFor(PersonalizationHelper::UseImageAsAsync(Background, picture, true)));
    EXPECT_EQ(m_background.CurrentImage(), nullptr);

    // Unlike the call before, this one stores the picture and makes its background file even
    // though the desktop cannot show it.
    EXPECT_FALSE(Use(Background, picture));
    EXPECT_TRUE(WaitFor(m_background.CurrentImage()->GetBackgroundFileAsync()));
}

TEST_F(PersonalizationHelperTest, NewPictureWaitsForTheChangeTime)
{
    m_background.Set(TargetRows::ChangeTiming, PictureChangeTimingOption::SpecificTime);
    m_background.Set(TargetRows::ChangeTime, 12h + 30min);

    // Nothing is shown yet, so yesterday's picture is fetched.
    ASSERT_TRUE(UseDaily(Background, Bing));
    EXPECT_EQ(ShownOnDesktop(), PictureServices::BingLandscape(1).Name);

    m_services.Server().ClearRequests();
    // This advance and the next add up to 30 minutes and reach 12:30 exactly, so the change is
    // checked one second before its time and right at it.
    m_clock.Advance(29min + 59s);
    ASSERT_TRUE(UseDaily(Background, Bing));
    EXPECT_EQ(ShownOnDesktop(), PictureServices::BingLandscape(1).Name);
    EXPECT_EQ(CountRequests(), 0);

    m_clock.Advance(1s);
    ASSERT_TRUE(UseDaily(Background, Bing));
    EXPECT_EQ(ShownOnDesktop(), PictureServices::BingLandscape().Name);

    // After a day without a change, the shown picture is too old to stay.
    m_clock.Advance(47h);
    // 47 hours after 12:30 it is 11:30 two days later, before the change time. That day's own
    // picture must still wait, but the one shown is two days old, so the picture of the day before
    // takes its place.
    ASSERT_TRUE(UseDaily(Background, Bing));
    EXPECT_EQ(ShownOnDesktop(), PictureServices::BingLandscape(1).Name);
}

TEST_F(PersonalizationHelperTest, AnotherSourceDoesNotWaitForTheChangeTime)
{
    m_background.Set(TargetRows::ChangeTiming, PictureChangeTimingOption::SpecificTime);
    m_background.Set(TargetRows::ChangeTime, 18h);
    ASSERT_TRUE(UseDaily(Background, Bing));

    EXPECT_TRUE(UseDaily(Background, PictureType::WindowsSpotlight));
    // The new source is applied at once, but 18:00 has not come, so it starts with yesterday's
    // picture.
    EXPECT_EQ(ShownOnDesktop(), PictureServices::SpotlightLandscape(1).Name);
}

TEST_F(PersonalizationHelperTest, StartUpRefreshRebuildsAndAnnouncesDespiteABrokenRecord)
{
    ASSERT_TRUE(UseDaily(Background, PictureType::WindowsSpotlight));
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::OneBing);
    ASSERT_TRUE(Use(LockScreen, Previous(Bing)));
    Settings::For(Bing).SetCurrentPictureRecord(Platform::SettingRecord{{"PictureType", 0}});
    // Removes the lock screen's files, so the refresh has to make them again.
    Cache(Bing).Delete();
    const auto lockScreen = m_desktop.LockScreen();

    QStringList events;
    const Subscription subscription =
        SettingsEvents::PictureChanging.Subscribe([&](PersonalizationTarget target, const SharedPicture& picture) {
            events << Format("{0} {1}", target, picture->PictureType());
        });
    WaitFor(CacheHelper::UpdateAppLocalCacheIfNeededAsync());

    // Bing's broken record gives no "None Bing" event. It is reported as CAC001, and the lock
    // screen's Bing picture is still announced from the target's own record.
    EXPECT_THAT(events, ElementsAre("None WindowsSpotlight", "Background WindowsSpotlight", "Lockscreen Bing"));
    EXPECT_EQ(m_telemetry.LastError("CAC001").Get("Cache"), "BingCurrentImage");
    EXPECT_TRUE(WaitFor(m_lockscreen.CurrentImage()->GetLockScreenFileAsync()));
    EXPECT_EQ(m_desktop.LockScreen(), lockScreen);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
