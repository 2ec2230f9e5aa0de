/*
 * Moves a test clock while the agent runs the real task program, and checks which runs come at
 * which moment and what the desktop shows afterwards. A test stores its settings first, then logs
 * in, which starts the agent with those settings, and then advances the clock. What the runs did
 * is read from the journal that the fixture keeps, and a reading gives only what came since the
 * last one, so a test that skips a reading finds old lines mixed into its next check.
 */
#include "platform/background/RegistrationStore.h"
#include "platform/settings/Database.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/TestNotifications.h"
#include "tests/support/TestSession.h"
#include "tests/system/SystemFixture.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Platform;
using namespace testing;

class WithAgent : public SystemFixture {
protected:
    /// The user's first login since Solvane was installed.
    void LogInForTheFirstTime(const QString& setUpTask = "UpdatedBackgroundTask")
    {
        // Must come before the agent starts: with the rows of set_up gone, the start counts as a
        // first login and runs the set-up task.
        Database::Settings().Run("DELETE FROM set_up");
        StartAgent();
        ASSERT_EQ(NextHappening(), setUpTask + ": Succeeded");
        // Read and dropped, so that the runs of the login do not count in what the test checks
        // next.
        Happenings();
    }

    QStringList AdvanceTo(const QDateTime& moment)
    {
        m_clock.Advance(std::chrono::seconds(Clock::Now().secsTo(moment)));
        return Happenings();
    }

    /// The runs that did their work, the update check aside.
    static QStringList PictureRuns(QStringList happenings)
    {
        // Over a week the update check comes due as well, once in three days, and would upset the
        // counts of picture runs.
        happenings.removeIf(
            [](const QString& line) { return line.endsWith("Skipped") || line.startsWith("CheckUpdates"); });
        return happenings;
    }
};

TEST_F(WithAgent, ANewUserIsSetUpAndTheirWallpaperLeftAlone)
{
    LogInForTheFirstTime("PreInstalledBackgroundTask");

    EXPECT_TRUE(TaskRegistrations::IsRegistered("CheckUpdatesBackgroundTask"));
    EXPECT_EQ(m_desktop.Background(), std::nullopt);
    // With the settings untouched, the set-up must not contact any picture service, nor set a
    // background.
    EXPECT_THAT(m_services.Server().Requests(), IsEmpty());
}

TEST_F(WithAgent, AFirstRunFetchesAndAppliesWithoutKnowingTheDisplay)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);

    LogInForTheFirstTime();

    EXPECT_EQ(Background(), Bing());
    EXPECT_EQ(LockScreen(), PictureServices::SpotlightLandscape().Name);
    EXPECT_EQ(ReadPicture(*m_desktop.Background()).size(), QSize(1920, 1080));
    EXPECT_EQ(ReadPicture(*m_desktop.LockScreen()).size(), QSize(1920, 1080));
    // Counts requests for the Bing picture alone, so the Spotlight picture on the lock screen does
    // not add to it.
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(m_agent->Errors(), "");
}

TEST_F(WithAgent, AWeekChangesEachTargetExactlyWhenDue)
{
    // Far more than a run takes, and far less than the 15 minutes that a trigger at the wrong moment costs.
    constexpr auto Margin = 3min;

    Settings::GeneralSettings().SetDisplaySize({640, 360});
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_background.Set(TargetRows::ChangeTiming, PictureChangeTimingOption::SpecificTime);
    m_background.Set(TargetRows::ChangeTime, 9h + 30min);
    TestAlbum::PlayOn(m_lockscreen, SlideshowTimingOption::TwelveHours);
    LogInForTheFirstTime();

    QString daily = Bing();
    int slide = 0;
    const auto expectShown = [&] {
        EXPECT_EQ(Background(), daily) << qPrintable(Clock::Now().toString());
        EXPECT_EQ(LockScreen(), TestAlbum::Name(slide)) << qPrintable(Clock::Now().toString());
    };
    // Checks a moment from both sides: three minutes before it nothing has run and the old
    // pictures are still shown, three minutes after it exactly one run has done work. The change
    // is applied to the expected values between the two looks at the desktop.
    const auto passMoment = [&](const QDateTime& due, const std::function<void()>& change) {
        EXPECT_THAT(PictureRuns(AdvanceTo(due.addDuration(-Margin))), IsEmpty());
        expectShown();
        EXPECT_THAT(PictureRuns(AdvanceTo(due.addDuration(Margin))), SizeIs(1));
        change();
        expectShown();
    };
    QDateTime lastSlide = Clock::Now();
    const auto nextSlide = [&] {
        ++slide;
        // The next twelve hours count from when the slide really changed, which is the margin
        // after it was due. The first slide is due at 00:00 and changes at 00:03, so the second is
        // due at 12:03, and by the seventh day the drift is still far from the 07:00 and 09:30
        // moments.
        lastSlide = Clock::Now();
    };

    const QDate start = Clock::Now().date();
    for (int day = 1; day <= 7 && !HasFailure(); ++day) {
        passMoment(lastSlide.addDuration(12h), nextSlide);
        // At seven the day's new picture is fetched but not shown, so the expected background
        // stays the old one until 09:30. The login made the first download, hence two after the
        // first such morning.
        passMoment(QDateTime(start.addDays(day), QTime(7, 0)), [&] { EXPECT_EQ(Downloads(), day + 1); });
        passMoment(QDateTime(start.addDays(day), QTime(9, 30)), [&] { daily = Bing(); });
        passMoment(lastSlide.addDuration(12h), nextSlide);
    }
    EXPECT_EQ(m_agent->Errors(), "");
}

TEST_F(WithAgent, WakingBeforeTheNetworkIsUpGivesOneCatchUp)
{
    const TestSession session;
    const MockNetwork network;
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    LogInForTheFirstTime();

    session.Sleep();
    network.Set(Offline);
    // The agent has to learn that the network is gone before the wake, or it could start the sync
    // at once.
    DeliverBusMessages();
    m_clock.Advance(48h);
    session.Wake();
    EXPECT_THAT(Happenings(), IsEmpty());
    // The picture has not changed, but two days have passed on the clock, so it is now the one
    // from two days ago.
    EXPECT_EQ(Background(), Bing(2));

    network.Set({});
    ASSERT_TRUE(Eventually([&] { return Downloads() == 2; }));
    EXPECT_THAT(Happenings(), SizeIs(1));
    EXPECT_EQ(Background(), Bing());
}

TEST_F(WithAgent, ARebootGivesOneCatchUpAndANewLoginNone)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    TestAlbum::PlayOn(m_lockscreen, SlideshowTimingOption::Startup);
    LogInForTheFirstTime();
    StopAgent();

    m_clock.Advance(48h);
    // The reboot is what lets a Startup slideshow advance. The second restart below has none, so
    // the lock screen stays on slide 1 and the downloads stay at two, one from the first login and
    // one from this catch-up.
    m_clock.Reboot();
    m_clock.Advance(20s);
    StartAgent();
    EXPECT_THAT(Happenings(),
                UnorderedElementsAre("PicturesSyncBackgroundTask_SessionConnected: Succeeded",
                                     "SlideshowBackgroundTask_SessionConnected: Succeeded"));
    EXPECT_EQ(Background(), Bing());
    EXPECT_EQ(LockScreen(), TestAlbum::Name(1));

    StopAgent();
    m_clock.Advance(20min + 25s);
    StartAgent();
    Happenings();
    EXPECT_EQ(LockScreen(), TestAlbum::Name(1));
    EXPECT_EQ(Downloads(), 2);
}

TEST_F(WithAgent, UnlockingAdvancesAUserPresentSlideshowAndTimeDoesNot)
{
    const TestSession session;
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::UserPresent);
    LogInForTheFirstTime();

    for (int change = 0; change < 2; ++change) {
        session.Lock();
        session.Unlock();
        EXPECT_EQ(NextHappening(), "SlideshowBackgroundTask_UserPresent: Succeeded");
        // Two rounds move the clock by 48 hours in all, short of the 72 after which the update
        // check would add a line of its own.
        EXPECT_THAT(AdvanceTo(Clock::Now().addDays(1)), IsEmpty());
        // The first unlock shows picture 0, since the login takes none from a slideshow that waits
        // for the user. A timed slideshow shows picture 0 from the login on, so the test below
        // starts counting at 1.
        EXPECT_EQ(Background(), TestAlbum::Name(change));
    }
}

TEST_F(WithAgent, AQuarterHourSlideshowChangesEveryQuarterOfAnHour)
{
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::FifteenMinutes);
    LogInForTheFirstTime();

    for (int change = 1; change <= 3; ++change) {
        m_clock.Advance(15min);
        EXPECT_THAT(Happenings(), ElementsAre("SlideshowBackgroundTask: Succeeded"));
        EXPECT_EQ(Background(), TestAlbum::Name(change));
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
