/*
 * Checks what the small previews of desktop and lock screen show, and how the lock screen's clock
 * writes time and date. Pictures come from UseDaily, a slideshow run or Rewrite, and Shown reads
 * them back by recognising the landscape, with an empty name for none. Events from SettingsEvents
 * tell the previews about files and sizes that changed in place. The LockScreenClock tests need no
 * window and switch the locale through the environment.
 */
#include "app/Enums.h"
#include "app/controls/PictureItem.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "imaging/PersonalizationHelper.h"
#include "personalization/preview/LockScreenClock.h"
#include "platform/storage/AtomicFile.h"
#include "tasks/SlideshowTask.h"
#include "tests/app/TestWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestPictures.h"

namespace Orvinel::SolvaneApp::Testing {

namespace {

using namespace Data;
using enum PersonalizationTarget;

class SystemPreview : public testing::Test {
protected:
    static void UseDaily(PersonalizationTarget target, PictureType type)
    {
        // The source row has to agree with the type, because a preview shows a target's picture
        // only while its mode fits.
        Settings::For(target).Set(TargetRows::Source,
                                  type == PictureType::Bing ? PictureSourceOption::Bing
                                                            : PictureSourceOption::WindowsSpotlight);
        ASSERT_TRUE(WaitFor(Imaging::PersonalizationHelper::UseDailyImageAsAsync(target, type, false)));
    }

    /// The name of the landscape that the preview shows.
    QString Shown(const QString& preview = "Preview") const
    {
        // Waits for pending loading first, since a picture read too early could still be the
        // former one.
        m_window.Settle();
        return Landscape::Recognize(m_window.Find(preview).findChild<App::PictureItem*>("PictureImage")->Picture());
    }

    void Call(const char* function, const QString& key) const
    {
        // The call reports false when the item has no such function, so a renamed one fails here
        // and not in a later check.
        ASSERT_TRUE(QMetaObject::invokeMethod(&m_window.Find("Preview"), function, Q_ARG(QString, key)));
    }

    static void Rewrite(const QByteArray& content)
    {
        // Needs a current background picture, so UseDaily has to come first.
        const QUrl address = Settings::For(Background).CurrentImage()->BackgroundPreviewUrl();
        Platform::WriteAtomically(Platform::File(address.toLocalFile()), content);
        // The file keeps its address, so nothing in the settings shows that its content is new.
        // The event has to say so.
        SettingsEvents::PicturePreviewChanging.Raise(false);
    }

    FakeClock& m_clock = FakeClock::Install();
    const TestDesktop m_desktop;
    const PictureServices m_services;
    const TestWindow m_window{"m_network"};
    const QString m_bing = PictureServices::BingLandscape().Name;
    const Landscape& m_other = PictureServices::BingLandscape(3);
};

TEST_F(SystemPreview, EachFollowsItsOwnTargetOrSource)
{
    // Desktop and Lock are each bound to a target, while Source has none and follows its mode
    // alone.
    m_window.ShowControls(R"(
        PreviewHeader { preview { objectName: "Desktop"; target: Data.PersonalizationTarget.Background; mode: App.SystemPreviewMode.Bing } Label { text: "Details" } }
        SystemPreviewView { objectName: "Lock"; target: Data.PersonalizationTarget.Lockscreen; mode: App.SystemPreviewMode.WindowsSpotlight }
        SystemPreviewView { objectName: "Source"; hasSystemLayer: false; mode: App.SystemPreviewMode.Bing })");
    EXPECT_EQ(Shown("Desktop"), "");
    m_window.Screenshot("preview-empty");

    UseDaily(Background, PictureType::Bing);
    EXPECT_EQ(Shown("Desktop"), m_bing);
    EXPECT_EQ(Shown("Source"), m_bing);
    // The lock screen has no picture yet and must not borrow the background's.
    EXPECT_EQ(Shown("Lock"), "");

    UseDaily(Lockscreen, PictureType::WindowsSpotlight);
    EXPECT_EQ(Shown("Lock"), PictureServices::Shown(m_desktop.LockScreen()));
    // Both sides of the comparison above would also be equal if they were empty.
    EXPECT_NE(Shown("Lock"), "");
    EXPECT_EQ(Shown("Desktop"), m_bing);
    m_window.SaveScreenshots("preview");

    // Without a mode there is nothing to show, even though the background still has its picture.
    m_window.Find("Desktop").setProperty("mode", int(App::SystemPreviewMode::None));
    EXPECT_EQ(Shown("Desktop"), "");
}

TEST_F(SystemPreview, ShowsTheSlideshowsPictureOnceItIsRendered)
{
    m_window.ShowControls("SystemPreviewView { target: Data.PersonalizationTarget.Background; mode: "
                          "App.SystemPreviewMode.CustomPhoto }");
    Settings::For(Background).Set(TargetRows::Source, PictureSourceOption::Slideshow);
    // Drawn from a known landscape, so that Shown can recognise it after rendering.
    MakePicture("Pictures/photo.jpg", m_other.Draw({640, 360}));

    m_window.Find("Preview").setProperty("isBusy", true);
    EXPECT_TRUE(m_window.Has("LoadingRing"));
    // The preview stays busy until the task is done, as it would while a page is waiting for it.
    WaitFor(Tasks::SlideshowTask::ExecuteAsync(Background, false));
    m_window.Find("Preview").setProperty("isBusy", false);
    EXPECT_EQ(Shown(), m_other.Name);
}

TEST_F(SystemPreview, ShowsARewrittenFileAndNothingForAnEmptyOne)
{
    UseDaily(Background, PictureType::Bing);
    m_window.ShowControls(
        "SystemPreviewView { target: Data.PersonalizationTarget.Background; mode: App.SystemPreviewMode.Bing }");
    EXPECT_EQ(Shown(), m_bing);

    Rewrite(Encode(DrawPlain({640, 360}, Qt::red)));
    m_window.Settle();
    const QPoint middle = m_window.Reach("Preview");
    // A plain colour is no landscape, so a pixel in the middle is read from the screen. It is
    // awaited, as the new picture may need some frames to appear.
    EXPECT_TRUE(Eventually([&] { return IsAbout(Qt::red).Matches(m_window.Screenshot().pixelColor(middle)); }));

    // An empty file holds no picture. The preview must let go of the red one and not keep it.
    Rewrite({});
    m_window.Settle();
    EXPECT_EQ(m_window.Property("Preview", "hasPicture"), false);
}

TEST_F(SystemPreview, AChangeDuringTheWayBackFromTheViewerIsNotLost)
{
    UseDaily(Background, PictureType::Bing);
    m_window.ShowControls(
        "SystemPreviewView { target: Data.PersonalizationTarget.Background; mode: App.SystemPreviewMode.Bing }");
    m_window.Settle();
    // Encoded in advance, so that Rewrite below falls into the short time in which the picture is
    // flying.
    const QByteArray next = Encode(m_other.Draw({640, 360}));

    Call("prepareToAnimate", "ViewerOpening");
    // The key differs from the prepared one, so no flight may start.
    Call("animate", "ViewerClosing");
    EXPECT_FALSE(m_window.Has("FlyingPicture"));

    Call("prepareToAnimate", "ViewerClosing");
    Call("animate", "ViewerClosing");
    EXPECT_TRUE(m_window.Has("FlyingPicture"));
    // Arrives in mid-flight. The preview must still show it once the flying picture is gone.
    Rewrite(next);
    ASSERT_TRUE(m_window.Hides("FlyingPicture"));
    EXPECT_EQ(Shown(), m_other.Name);
}

TEST_F(SystemPreview, HasTheScreensProportionsAndARunningClock)
{
    Settings::GeneralSettings().SetDisplaySize({1024, 768});
    m_window.ShowControls(R"(SystemPreviewView {}
                             SystemPreviewView { objectName: "Lock"; target: Data.PersonalizationTarget.Lockscreen })");
    const QQuickItem& preview = m_window.Find("Preview");
    // The sides keep the screen's proportions: 284 × 768 / 1024 = 213.
    EXPECT_EQ(QSizeF(preview.implicitWidth(), preview.implicitHeight()), QSizeF(284, 213));
    Settings::GeneralSettings().SetDisplaySize({3840, 2160});
    // Storing the size is not enough for a preview that already exists, so the event is raised
    // too. Then 330 × 2160 / 3840 = 185.6, rounded to 186.
    SettingsEvents::DisplaySizeChanged.Raise({3840, 2160});
    EXPECT_EQ(QSizeF(preview.implicitWidth(), preview.implicitHeight()), QSizeF(330, 186));

    m_clock.Set(QDateTime({2026, 12, 24}, {18, 30}));
    // Half past six in the evening appears without a designator. The sign between the numbers is a
    // ratio sign, not a colon.
    EXPECT_TRUE(m_window.Shows("6∶30"));
    EXPECT_EQ(m_window.Text("LockScreenDate"), "Thursday, December 24");
}

// After noon, so that 12-hour and 24-hour clocks differ (3 and 15), and with a minute below ten,
// which needs its leading zero.
const QDateTime Afternoon({2026, 3, 10}, {15, 5});

TEST(LockScreenClock, LeavesOutTheDesignatorAndTheYear)
{
    const QString rows[][3]{
        {"en_US", "3∶05", "Tuesday, March 10"},    {"de_DE", "15∶05", "Dienstag, 10. März"},
        {"es_ES", "15∶05", "martes, 10 de marzo"}, {"ru_RU", "15∶05", "вторник, 10 марта"},
        {"ja_JP", "15∶05", "3月10日火曜日"},       {"ko_KR", "3∶05", "3월 10일 화요일"},
        {"hu_HU", "15∶05", "március 10., kedd"},   {"tr_TR", "15∶05", "10 Mart Salı"},
    };
    for (const auto& [locale, time, date] : rows) {
        // Set anew for each row, so the clock has to look up the locale at each call.
        qputenv("LC_ALL", locale.toUtf8());
        EXPECT_EQ(App::LockScreenClock::ShortTime(Afternoon), time);
        EXPECT_EQ(App::LockScreenClock::LongDate(Afternoon), date);
    }
}

TEST(LockScreenClock, KeepsTheDayAndDropsTheYearInEveryLanguage)
{
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        qputenv("LC_ALL", locale.name().toUtf8());
        const QString date = App::LockScreenClock::LongDate(Afternoon);
        // 2037 has the same calendar as 2026.
        EXPECT_EQ(App::LockScreenClock::LongDate(Afternoon.addYears(11)), date) << qPrintable(locale.name());
        // A week later has the same weekday and month, the 17th in place of the 10th, so only the
        // day's number can make the texts differ.
        EXPECT_NE(App::LockScreenClock::LongDate(Afternoon.addDays(7)), date) << qPrintable(locale.name());
    }
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
