/*
 * Checks when timed registrations run, by moving the clock and comparing the journal after each
 * step. Periods count from the end of the last run or from the registration, and the cases change
 * what can disturb that: holds, failed or skipped runs, clock jumps, new registrations and other
 * processes. Most steps stop just short of the due time first and then reach it.
 */
#include "platform/settings/Database.h"
#include "platform/storage/XdgFolders.h"
#include "tests/agent/AgentFixture.h"
#include "tests/support/TestSession.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

using TimeTrigger = AgentFixture;

TEST_F(TimeTrigger, RepeatsEachPeriodAndNeverEarly)
{
    RegisterEvery("Slideshow", 15min);
    RegisterEvery("Sync", 40min);
    StartAgent();

    m_clock.Advance(13min);
    EXPECT_THAT(Happenings(), IsEmpty());
    m_clock.Advance(2min);
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));
    m_clock.Advance(15min);
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));
    // The clock now stands at 40 minutes, when "Sync" is due for the first time. "Slideshow" ran
    // at 15 and 30 and is not due before 45.
    m_clock.Advance(10min);
    EXPECT_THAT(Happenings(), ElementsAre("Sync"));
}

TEST_F(TimeTrigger, AHoldDelaysOneRun)
{
    RegisterEvery("Slideshow", 15min);
    TaskRegistrations::HoldUntil("Slideshow", Clock::Now().addDuration(60min));
    StartAgent();

    // Three periods have passed by now, but the hold lasts until 60 minutes. After the held run
    // the usual 15 minutes apply again.
    m_clock.Advance(55min);
    EXPECT_THAT(Happenings(), IsEmpty());
    m_clock.Advance(5min);
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));
    m_clock.Advance(15min);
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));
}

TEST_F(TimeTrigger, RingsByItselfAtTheMoment)
{
    StartAgent();
    RegisterEvery("Slideshow", 15min);
    const QDateTime due = TaskRegistrations::All().front().CountsFrom.addDuration(15min);

    // The last two seconds pass on the running clock, with no further step of the test.
    m_clock.Set(due.addSecs(-2));

    // Happenings would not do here: its probe makes the agent look at its registrations, while
    // this run has to come from the agent's own timer.
    EXPECT_EQ(NextHappening(), "Slideshow");
    EXPECT_GE(Clock::Now(), due);
}

TEST_F(TimeTrigger, CountsFromTheEndOfTheRunHoweverThatEnds)
{
    RegisterEvery("Slideshow", 15min);
    StartAgent();
    m_clock.Advance(2min);

    for (const Script ending : {Script::Succeed, Script::Skip, Script::Fail, Script::Crash}) {
        Direct("Slideshow", Script::Linger);
        // Together with the 2 minutes before the loop, or at the end of the previous turn, this
        // makes 15 since the last end.
        m_clock.Advance(13min);
        ASSERT_EQ(NextHappening(), "Slideshow");
        // The run outlasts a whole period. Counted from its start, the next one would be overdue
        // as soon as it ends.
        m_clock.Advance(20min);
        Direct("Slideshow", ending);
        EXPECT_THAT(Happenings(), IsEmpty());
        m_clock.Advance(2min);
        EXPECT_THAT(Happenings(), IsEmpty());
    }
}

TEST_F(TimeTrigger, ASkippedRunGetsASecondTryThatASkippedEventDoesNotUseUp)
{
    RegisterEvery("Sync", 24h);
    Register("Sync_UserPresent", {Kind::UserPresent});
    Direct("Sync", Script::Skip);
    Direct("Sync_UserPresent", Script::Skip);
    const TestSession session;
    // Makes "Sync" due at the agent's start. Its skipped run leaves the period alone and earns a
    // second try 15 minutes later.
    m_clock.Advance(24h);
    StartAgent();
    ASSERT_THAT(Happenings(), ElementsAre("Sync"));

    m_clock.Advance(5min);
    // Five minutes into that wait an event of the same task is skipped as well. The second try
    // must still come after the remaining 10 minutes.
    session.Lock();
    session.Unlock();
    ASSERT_THAT(Happenings(), ElementsAre("Sync_UserPresent"));

    Direct("Sync", Script::Succeed);
    m_clock.Advance(10min);
    EXPECT_THAT(Happenings(), ElementsAre("Sync"));
    // The successful second try restarted the day, so at 23 hours nothing is due.
    m_clock.Advance(23h);
    EXPECT_THAT(Happenings(), IsEmpty());
}

TEST_F(TimeTrigger, CatchesUpOnceAfterARebootOrAClockChange)
{
    RegisterEvery("Slideshow", 15min);
    // 288 periods have gone by, and they are made up for by one run.
    m_clock.Advance(72h);
    StartAgent();
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));

    StopAgent();
    StartAgent();
    EXPECT_THAT(Happenings(), IsEmpty());

    m_clock.Set(Clock::Now().addMonths(6));
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));

    // The last run now lies six months in the future. The agent must neither run at once nor wait
    // until that date is reached again; a normal period starts from the new time.
    m_clock.Set(Clock::Now().addMonths(-6));
    EXPECT_THAT(Happenings(), IsEmpty());
    m_clock.Advance(15min);
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));
}

TEST_F(TimeTrigger, FollowsATaskThatRegistersAnewWhileItRuns)
{
    RegisterEvery("Slideshow", 15min);
    Direct("Slideshow", Script::RegisterAnew);
    StartAgent();
    m_clock.Advance(15min);
    ASSERT_EQ(NextHappening(), "Slideshow");
    EXPECT_FALSE(TaskRegistrations::IsRegistered("Slideshow"));
    EXPECT_THAT(Happenings(1), IsEmpty()) << "Losing its registration must not cancel the run.";

    Direct("Slideshow", Script::Succeed);
    EXPECT_THAT(Happenings(), IsEmpty());
    // On ending, the task registered itself for 30 minutes. At 20 the old period of 15 would have
    // run out, so an empty result shows that the new one holds.
    m_clock.Advance(20min);
    EXPECT_THAT(Happenings(), IsEmpty());
    m_clock.Advance(10min);
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));
}

TEST_F(TimeTrigger, FollowsOtherProcessesEvenWithoutABus)
{
    RegisterEvery("Slideshow", 15min);
    RegisterEvery("Sync", 15min);
    StartAgent();
    m_clock.Advance(10min);

    // Without a session bus this process cannot signal the agent, so the restarted period reaches
    // it only through the settings database.
    ChildProcess byHand("env", {"DBUS_SESSION_BUS_ADDRESS=disabled:", Program("solvane-task"), "Slideshow"});
    ASSERT_EQ(byHand.WaitForExit(), 0);
    ASSERT_EQ(NextHappening(), "Slideshow");
    EXPECT_TRUE(TaskRegistrations::Unregister("Sync"));

    // At 20 minutes the first due time of 15 has passed, but the run by hand at 10 moved it to 25.
    m_clock.Advance(10min);
    EXPECT_THAT(Happenings(), IsEmpty());
    m_clock.Advance(5min);
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));
}

TEST_F(TimeTrigger, FollowsTheNewSettingsWhenTheUserHasDeletedTheOld)
{
    RegisterEvery("Old", 15min);
    StartAgent();

    XdgFolders::Configuration().Delete();
    // Turns this process to a new database. The agent gets no such call and has to notice the
    // replacement itself.
    Database::ReopenSettingsIfReplaced();
    RegisterEvery("New", 15min);
    m_clock.Advance(15min);

    // Both periods end at the same moment, so a run of "Old" would show that the agent still
    // follows the deleted settings.
    EXPECT_THAT(Happenings(), ElementsAre("New"));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
