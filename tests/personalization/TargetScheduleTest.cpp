/*
 * Checks when the next picture comes: the label that announces it, the pause button with its menu,
 * and the task that runs the slideshow. The fake clock stands at noon until a test advances it, so
 * waiting times and ends of pauses can be compared exactly. "In 19 hours" therefore means seven
 * the next morning. Tests that need a slideshow at work store one with `TestAlbum::PlayOn` before
 * they open the window.
 */
#include "personalization/viewmodels/TargetSchedule.h"

#include "app/infrastructure/Navigation.h"
#include "platform/background/TaskRegistrations.h"
#include "tests/personalization/TargetPageFixture.h"

namespace Orvinel::SolvaneApp::Testing {

namespace {

using namespace Data;
using Platform::Clock;

class TargetSchedule : public TargetPageFixture {
protected:
    static QString NextRun(const TestWindow& window)
    {
        window.Settle();
        return window.Property("NextRun", "header").toString();
    }

    // The entries exist only while the menu is open, so the first click has to come before the
    // second. An entry is found by its text.
    static void ChooseFromPauseMenu(const TestWindow& window, const QString& entry)
    {
        window.Click("PauseMore");
        window.Click(entry);
    }

    // How long the slideshow's task waits between runs, or zero when no such task is registered.
    // The window settles first because a choice may still be registering the task.
    static std::chrono::minutes SlideshowPeriod(const TestWindow& window)
    {
        window.Settle();
        const auto tasks = Platform::TaskRegistrations::All();
        const auto task = std::ranges::find(tasks, "SlideshowBackgroundTask", &Platform::TaskRegistration::Name);
        return task == tasks.end() ? 0min : task->Trigger.Period;
    }
};

TEST_F(TargetSchedule, TheLabelRoundsHalvesToTheEvenNumber)
{
    // The values sit on either side of a change in the label. 90 minutes are 1.5 hours and round
    // up to 2, while 150 minutes are 2.5 hours and round down to 2. At 47.5 hours the count would
    // round to 48, so it turns into 2 days. 2231 hours round to 93 days, and the full 93 days of
    // 2232 hours are told as 3 months.
    const std::pair<double, const char*> cases[] = {
        {0, "The next picture comes soon"},     {89, "The next picture comes soon"},
        {90, "Next picture in 2 hours"},        {150, "Next picture in 2 hours"},
        {47 * 60, "Next picture in 47 hours"},  {47.5 * 60, "Next picture in 2 days"},
        {2231 * 60, "Next picture in 93 days"}, {2232 * 60, "Next picture in 3 months"},
    };
    for (const auto& [minutes, label] : cases)
        EXPECT_EQ(App::TargetSchedule::DescribeDelay(minutes), label) << minutes;
}

TEST_F(TargetSchedule, APauseKeepsThePictureCanBeExtendedAndEndsWithTheDuePicture)
{
    // Taken before the window opens; the clock stands still, so the end of the pause can be
    // compared to the instant.
    const QDateTime start = Clock::Now();
    const TestWindow window;
    window.Choose("Source", "Bing");
    const QString kept = Wallpaper(window);
    EXPECT_EQ(NextRun(window), "Next picture in 19 hours");

    window.Click("PauseMain");
    EXPECT_EQ(m_background.Get(TargetRows::PauseEnd), start.addDays(7));
    EXPECT_EQ(NextRun(window), "Next picture in 7 days");

    m_clock.Advance(24h);
    window.Click("PauseMore");
    window.Screenshot("target-pause-menu");
    EXPECT_FALSE(window.Has("Pause for 2 days"));
    window.Click("Extend by 2 days");
    // The extension counts from the stored end and not from now: a day has passed, yet the end is
    // 7 + 2 = 9 days after the start.
    EXPECT_EQ(m_background.Get(TargetRows::PauseEnd), start.addDays(9));
    // Asking for a picture does not break the pause, even though a new one has been due since the
    // day began.
    window.Click("UpdateNow");
    EXPECT_EQ(Wallpaper(window), kept);

    EXPECT_EQ(window.Text("PauseMain"), "Resume");
    // Resuming clears the end and fetches the picture that fell due meanwhile, so it differs from
    // the kept one.
    window.Click("PauseMain");
    EXPECT_FALSE(m_background.Get(TargetRows::PauseEnd));
    EXPECT_EQ(Wallpaper(window), PictureServices::BingLandscape().Name);
    EXPECT_NE(Wallpaper(window), kept);
}

TEST_F(TargetSchedule, APausedPictureKeepsItsPreviewAndTakesANewLookUnderTheOtherService)
{
    const TestWindow window;
    window.Choose("Source", "Bing");
    const QString kept = Wallpaper(window);
    const QImage plain = ReadPicture(*m_desktop.Background());

    window.Click("PauseMain");
    window.Choose("Source", "Windows Spotlight");
    EXPECT_EQ(Wallpaper(window), kept);
    EXPECT_TRUE(window.Property("Preview", "hasPicture").toBool());

    // The overlay has to be drawn on the kept Bing picture although Spotlight is now the source:
    // same landscape, other pixels.
    window.Click("HasOverlayDescription");
    EXPECT_EQ(Wallpaper(window), kept);
    EXPECT_NE(ReadPicture(*m_desktop.Background()), plain);

    window.Click("PauseMain");
    // Settled beforehand, as `Spotlight` may be evaluated before `Wallpaper` and would then read
    // the old record.
    window.Settle();
    EXPECT_EQ(Wallpaper(window), Spotlight());
}

TEST_F(TargetSchedule, ASlideshowThatIsChosenDuringAPauseIsScheduledForItsEnd)
{
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::OneHour);
    const TestWindow window;
    window.Click("UpdateNow");
    const QString kept = Wallpaper(window);
    window.Click("PauseMain");
    window.Choose("Source", "Bing");
    // Choosing Bing has to remove the slideshow's task; otherwise the last check would find the
    // old one.
    ASSERT_EQ(SlideshowPeriod(window), 0min);

    window.Choose("Source", "Slideshow");
    EXPECT_EQ(Wallpaper(window), kept);
    EXPECT_GT(SlideshowPeriod(window), 0min);
}

TEST_F(TargetSchedule, TheButtonShowsThePauseThatIsStored)
{
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::OneHour);
    const TestWindow window;
    EXPECT_EQ(Wallpaper(window), TestAlbum::Name(0));

    ChooseFromPauseMenu(window, "Pause for 3 weeks");
    window.Click("UpdateNow");
    EXPECT_EQ(Wallpaper(window), TestAlbum::Name(0));
    window.Click("PauseMain");
    EXPECT_EQ(Wallpaper(window), TestAlbum::Name(1));

    window.Click("PauseMain");
    // Ends the pause behind the window's back, so the menu still offers to extend it. Extending
    // must not start a new pause, and the button has to return to what is stored.
    m_background.Set(TargetRows::PauseEnd, {});
    ChooseFromPauseMenu(window, "Extend by 1 week");
    EXPECT_FALSE(m_background.Get(TargetRows::PauseEnd));
    EXPECT_EQ(window.Text("PauseMain"), "Pause for 1 week");

    window.Click("PauseMain");
    // One minute past the end of the week, so the pause is over without anybody resuming it.
    m_clock.Advance(7 * 24h + 1min);
    App::Navigation::RefreshCurrentView();
    EXPECT_EQ(window.Text("PauseMain"), "Pause for 1 week");
}

TEST_F(TargetSchedule, TheSlideshowsTaskFollowsItsTimingAndItsTimeOfDay)
{
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::OneHour);
    const TestWindow window;
    window.Settle();

    window.Choose("SlideshowTiming", "Every 6 hours");
    EXPECT_EQ(SlideshowPeriod(window), 6h);
    EXPECT_EQ(NextRun(window), "Next picture in 6 hours");
    EXPECT_FALSE(window.Has("ChangeTime"));

    window.Choose("SlideshowTiming", "At a set time");
    // For a set time the period is the wait until that time: from noon to 7:00 is 19 hours, and
    // moving the minute to 20 adds 20 minutes.
    EXPECT_EQ(SlideshowPeriod(window), 19h);
    window.Choose("ChangeTimeMinute", "20");
    EXPECT_EQ(SlideshowPeriod(window), 19h + 20min);

    window.Choose("SlideshowTiming", "When I log in or unlock");
    // An event has no time to count down to, so the label names none.
    EXPECT_EQ(NextRun(window), "The next picture comes with the chosen event");
    EXPECT_EQ(Wallpaper(window), TestAlbum::Name(0));
}

TEST_F(TargetSchedule, TodaysPictureComesOnceTheChangeTimeIsMovedIntoThePast)
{
    m_background.Set(TargetRows::ChangeTiming, PictureChangeTimingOption::SpecificTime);
    // Half an hour after the clock's noon, so today's picture is not due yet and yesterday's,
    // `BingLandscape(1)`, is shown.
    m_background.Set(TargetRows::ChangeTime, 12h + 30min);
    const TestWindow window;
    window.Choose("Source", "Bing");
    EXPECT_EQ(Wallpaper(window), PictureServices::BingLandscape(1).Name);

    // Moves the time from 12:30 to 12:00, which has been reached. Today's picture comes at once
    // and the next is a full day away.
    window.Choose("ChangeTimeMinute", "00");
    EXPECT_EQ(Wallpaper(window), PictureServices::BingLandscape().Name);
    EXPECT_EQ(NextRun(window), "Next picture in 24 hours");

    window.Choose("ChangeTiming", "Automatically");
    EXPECT_EQ(NextRun(window), "Next picture in 19 hours");
    EXPECT_FALSE(window.Has("ChangeTime"));
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
