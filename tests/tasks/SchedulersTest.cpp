#include "imaging/pictures/BingPicture.h"
#include "imaging/pictures/PictureLoader.h"
#include "platform/power/Power.h"
#include "tasks/schedulers/PictureUpdateScheduler.h"
#include "tasks/schedulers/SlideshowUpdateScheduler.h"
#include "tests/tasks/TasksTest.h"

#include <nlohmann/json.hpp>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Tasks;
using namespace testing;
using enum PersonalizationTarget;

class Schedulers : public TasksTest {
protected:
    /// A picture that lasts for a day.
    static std::shared_ptr<Picture> DailyPicture(const QString& start, QSize size = {1920, 1080},
                                                 const QString& market = "en-US")
    {
        const nlohmann::json entry{
            {"url", "/th?id=OHR.Lake_1920x1080.jpg"},
            {"title", "Lake"},
            {"copyright", "A lake"},
            {"copyrightlink", "https://localhost/lake"},
            {"fullstartdate", At(start).toString("yyyyMMddHHmm").toStdString()},
            {"enddate", At(start).addDays(1).toString("yyyyMMdd").toStdString()},
        };
        return std::make_shared<Imaging::BingPicture>(entry, size, market);
    }

    static std::shared_ptr<Picture> AlbumPicture(const QDateTime& picked)
    {
        const auto picture =
            Imaging::PictureLoader::CreateLocalPicture(MakeFile("Pictures/a.jpg"), {1920, 1080}, Lockscreen);
        picture->OverrideStartDate(picked);
        return picture;
    }

    const PictureUpdateScheduler m_scheduler{PictureType::Bing};
};

TEST_F(Schedulers, ASourceIsRequiredOnlyByWhatFollowsIt)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::OneBing);
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
    EXPECT_EQ(m_scheduler.DeltaOfNextSync(), Never);
    EXPECT_EQ(SlideshowUpdateScheduler::DeltaOfNextSync(), Never);
    EXPECT_EQ(PictureUpdateScheduler(PictureType::Local).DeltaOfNextSync(), Never);
    EXPECT_EQ(PictureUpdateScheduler(PictureType::WindowsSpotlight).DeltaOfNextChange(Lockscreen), DueNow);
    // The tile choice that older versions stored asks for nothing: no desktop draws tiles.
    m_bing.SetValue(m_bing.ChosenCopy(), "IsAppTileUseDailyImage", true);
    EXPECT_EQ(m_scheduler.DeltaOfNextSync(), Never);

    for (const auto use : {&BingSettings::SetIsAutoSaveImage, &BingSettings::SetIsNewPictureAnnounced}) {
        (m_bing.*use)(true);
        EXPECT_EQ(m_scheduler.DeltaOfNextSync(), DueNow);
        EXPECT_EQ(m_scheduler.DeltaOfNextChange(Background), Never);
        (m_bing.*use)(false);
    }
}

TEST_F(Schedulers, ABingPictureOfAnotherSizeOrMarketIsFetchedAgain)
{
    m_bing.SetIsAutoSaveImage(true);
    const auto delta = [&](QSize stored, QSize optimal, const QString& market = "en-US") {
        m_bing.SetCurrentImage(DailyPicture("08:00", stored, market));
        m_bing.SetOptimalPictureSize(optimal);
        return m_scheduler.DeltaOfNextPicture();
    };

    EXPECT_EQ(delta({1920, 1080}, {1920, 1080}), 1200);
    EXPECT_EQ(delta({1920, 1080}, {1920, 1080}, "de-DE"), DueNow);
    EXPECT_EQ(delta({1920, 1080}, {1366, 768}), DueNow);
    EXPECT_EQ(delta({1920, 1080}, {3840, 2160}), 1200);
    EXPECT_EQ(delta({1920, 1200}, {1366, 768}), 1200);
}

TEST_F(Schedulers, APauseHoldsBackEvenAnExpiredPictureAndAnotherSourcesPictureGoesAtOnce)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
    m_background.SetCurrentImage(DailyPicture("08:00"));
    EXPECT_EQ(PictureUpdateScheduler(PictureType::WindowsSpotlight).DeltaOfNextChange(Background), DueNow);

    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_background.SetCurrentImage(DailyPicture("-3 08:00"));
    m_background.Set(TargetRows::PauseEnd, At("1 12:00"));
    EXPECT_EQ(m_scheduler.DeltaOfNextChange(Background), 1440);
    m_clock.Advance(24h);
    EXPECT_EQ(m_scheduler.DeltaOfNextChange(Background), DueNow);
}

/// A specific time is 07:00, stored with 45 seconds that must not count.
struct DailyCase {
    const char* Name;
    bool IsAtSpecificTime;
    const char* PictureStart;
    const char* Now;
    double Change;
    double FirstAlert;
    double NextAlert;
};

const DailyCase DailyCases[] = {
    {"AutomaticFollowsThePicture", false, "-1 17:00", "12:00", 300, DueNow, 300},
    {"AutomaticWithAnExpiredPicture", false, "-1 08:00", "12:00", DueNow, DueNow, Never},
    {"BeforeTheTime", true, "-1 06:00", "06:30", 30, 30, 1470},
    {"AtTheTime", true, "-1 06:00", "07:00", DueNow, DueNow, 1440},
    {"ExpiredBeforeTheTime", true, "-1 06:00", "09:00", DueNow, DueNow, 1320},
    {"ExpiredAfterTheTime", true, "-1 08:00", "09:00", 1320, DueNow, 1320},
    {"NotExpired", true, "06:00", "09:00", 1320, DueNow, 1320},
};

class DailySchedule : public Schedulers, public WithParamInterface<DailyCase> {};

TEST_P(DailySchedule, SaysWhenChangeAndAlertAreDue)
{
    const DailyCase& row = GetParam();
    const auto picture = DailyPicture(row.PictureStart);
    m_clock.Set(At(row.Now));
    m_bing.SetCurrentImage(picture);
    m_bing.SetIsNewPictureAnnounced(true);
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_lockscreen.SetCurrentImage(picture);
    if (row.IsAtSpecificTime) {
        m_bing.SetAlertSelectedOption(TimeAlertOption::SpecificTime);
        m_bing.SetCustomTimeForAlert(7h + 45s);
        m_lockscreen.Set(TargetRows::ChangeTiming, PictureChangeTimingOption::SpecificTime);
        m_lockscreen.Set(TargetRows::ChangeTime, 7h + 45s);
    }

    EXPECT_EQ(m_scheduler.DeltaOfNextChange(Lockscreen), row.Change);
    EXPECT_EQ(m_scheduler.DeltaOfNextAlert(), row.FirstAlert);
    picture->SetHasNotificationHint(true);
    m_bing.SetCurrentImage(picture);
    EXPECT_EQ(m_scheduler.DeltaOfNextAlert(), row.NextAlert);
}

INSTANTIATE_TEST_SUITE_P(Times, DailySchedule, ValuesIn(DailyCases), RowName);

using enum SlideshowTimingOption;

struct SlideshowCase {
    const char* Name;
    SlideshowTimingOption Timing;
    const char* Picked;
    const char* Now;
    double Delta;
    const char* PauseEnd = nullptr;
};

const SlideshowCase SlideshowCases[] = {
    {"WithinTheInterval", OneHour, "11:40", "12:00", 40},
    {"AfterTheInterval", OneHour, "10:30", "12:00", DueNow},
    {"NoPictureYet", SevenDays, nullptr, "12:00", DueNow, "15:00"},
    {"Paused", FifteenMinutes, "10:30", "12:00", 180, "15:00"},
    {"PickedInTheFuture", OneHour, "400 12:00", "12:00", DueNow},
    {"UserPresentIgnoresTheClock", UserPresent, nullptr, "12:00", Never},
    {"BeforeTheChangeTime", SpecificTime, "-1 07:00", "06:30", 30},
    {"HalvesRoundToEven", SpecificTime, "-1 15:00", "06:57:30", 2},
    {"ShownForADay", SpecificTime, "-1 06:00", "06:30", DueNow},
    {"JustAfterTheChangeTime", SpecificTime, "-1 15:00", "07:00:20", DueNow},
    {"OnlyOnceAtTheChangeTime", SpecificTime, "06:59:40", "07:15", 1425},
    {"LongAfterTheChangeTime", SpecificTime, "-1 15:00", "12:00", 1140},
};

class SlideshowSchedule : public Schedulers, public WithParamInterface<SlideshowCase> {};

TEST_P(SlideshowSchedule, SaysWhenTheNextPictureIsDue)
{
    const SlideshowCase& row = GetParam();
    m_clock.Set(At(row.Now));
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::Slideshow);
    m_lockscreen.Set(TargetRows::Timing, row.Timing);
    if (row.Picked)
        m_lockscreen.SetCurrentLocalImage(AlbumPicture(At(row.Picked)));
    if (row.PauseEnd)
        m_lockscreen.Set(TargetRows::PauseEnd, At(row.PauseEnd));

    EXPECT_EQ(SlideshowUpdateScheduler::DeltaOfNextSync(), row.Delta);
    EXPECT_EQ(SlideshowUpdateScheduler::DeltaOfNextChange(Background), Never);
}

INSTANTIATE_TEST_SUITE_P(Timings, SlideshowSchedule, ValuesIn(SlideshowCases), RowName);

TEST_F(Schedulers, AStartupSlideshowChangesOnlyAPictureFromBeforeTheStart)
{
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::Slideshow);
    m_lockscreen.Set(TargetRows::Timing, SlideshowTimingOption::Startup);
    const QDateTime start = At("12:00").addMSecs(-Platform::Power::Uptime().count());

    m_lockscreen.SetCurrentLocalImage(AlbumPicture(start.addSecs(1)));
    EXPECT_EQ(SlideshowUpdateScheduler::DeltaOfNextSync(), Never);
    m_lockscreen.SetCurrentLocalImage(AlbumPicture(start.addSecs(-600)));
    EXPECT_EQ(SlideshowUpdateScheduler::DeltaOfNextSync(), DueNow);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
