#include "platform/background/RegistrationStore.h"
#include "platform/settings/Database.h"
#include "platform/settings/SettingsSection.h"
#include "platform/system/Package.h"
#include "tests/agent/AgentFixture.h"
#include "tests/support/TestSession.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using TaskRegistrations::AfterUpgradeTask;
using TaskRegistrations::FirstRunTask;
using testing::ElementsAre;
using testing::IsEmpty;

class Lifetime : public AgentFixture {
protected:
    // Leaves "Sync" started and its journal line taken, so a test sees just what follows. Apart
    // from Succeed, the scripts used here keep the run going.
    void StartWithRun(Script script)
    {
        Register("Sync", {Kind::SessionConnected});
        Direct("Sync", script);
        StartAgent();
        ASSERT_EQ(NextHappening(), "Sync");
    }
};

TEST_F(Lifetime, ANewUserIsSetUpOnce)
{
    // Takes back the mark that the fixture's constructor has set.
    Database::Settings().Run("DELETE FROM set_up");
    StartAgent();
    EXPECT_THAT(Happenings(), ElementsAre(FirstRunTask));

    StopAgent();
    StartAgent();
    EXPECT_THAT(Happenings(), IsEmpty());
}

TEST_F(Lifetime, AnUpdateRunsBeforeAllElseAndAgainUntilItHasEnded)
{
    SettingsSection::Local().Set("Chosen", true);
    // A version older than the package's makes the agent run AfterUpgradeTask at its start.
    Database::Settings().Run("UPDATE set_up SET version = '0.9.0'");
    Register("Sync", {Kind::SessionConnected});

    // A crash does not count as an end, so the stored version stays old and the next start runs
    // the task again. ElementsAre also checks the order: "Sync" comes second.
    Direct(AfterUpgradeTask, Script::Crash);
    StartAgent();
    EXPECT_THAT(Happenings(), ElementsAre(AfterUpgradeTask, "Sync"));
    StopAgent();

    // The agent is stopped in the middle of the upgrade, so "Sync" has not started, and the
    // upgrade is still to be done at the next start.
    Direct(AfterUpgradeTask, Script::Linger);
    StartAgent();
    EXPECT_EQ(NextHappening(), AfterUpgradeTask);
    StopAgent();
    EXPECT_EQ(NextHappening(), Format("{0} cancelled: Terminating", AfterUpgradeTask));

    // Without a picture it fails, but the tasks are registered.
    Direct(AfterUpgradeTask, Script::Fail);
    StartAgent();
    EXPECT_THAT(Happenings(), ElementsAre(AfterUpgradeTask, "Sync"));
    // A run that fails by itself has ended, unlike one that crashed or was cancelled, so the new
    // version is now stored.
    EXPECT_EQ(RegistrationStore::SetUpVersion(), Package::Version().toString());
}

TEST_F(Lifetime, AHangingRunIsCancelledAndThenKilled)
{
    StartWithRun(Script::Hang);

    // Eight hours pass as sleep and 13 minutes awake, and the run must still be there. Two more
    // minutes awake make 15, by which time the cancellation is due.
    m_clock.Advance(8h);
    m_clock.AdvanceAwake(13min);
    EXPECT_THAT(Happenings(1), IsEmpty()) << "Sleep must not count.";
    m_clock.AdvanceAwake(2min);
    EXPECT_EQ(NextHappening(), "Sync cancelled: ExecutionTimeExceeded");
    m_clock.AdvanceAwake(10s);
    // Hang goes on after the cancellation, so the count of runs can reach 0 only if the agent
    // kills the process.
    EXPECT_THAT(Happenings(), IsEmpty());
}

TEST_F(Lifetime, AMissingTaskProgramIsReportedAndTriedAgainNextTime)
{
    QFile::rename(Program("solvane-task"), Program("away"));
    RegisterEvery("Slideshow", 15min);
    m_clock.Advance(15min);
    StartAgent();
    // The failed start has to be over before the program returns; otherwise the first try could
    // still succeed.
    ASSERT_TRUE(Eventually([&] { return m_agent->Errors().contains("Cannot start " + Program("solvane-task")); }));

    QFile::rename(Program("away"), Program("solvane-task"));
    // The program's return alone starts nothing. The failed try has used up this period, and the
    // next run is due 15 minutes later.
    EXPECT_THAT(Happenings(), IsEmpty());
    m_clock.Advance(15min);
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));
}

TEST_F(Lifetime, ADailyRunThatCameToNothingGetsASecondTryTheSameDay)
{
    QFile::rename(Program("solvane-task"), Program("away"));
    RegisterEvery("Slideshow", 24h);
    m_clock.Advance(24h);
    StartAgent();
    ASSERT_TRUE(Eventually([&] { return m_agent->Errors().contains("Cannot start"); }));

    QFile::rename(Program("away"), Program("solvane-task"));
    EXPECT_THAT(Happenings(), IsEmpty());
    // The second try comes after 15 minutes instead of a whole day.
    m_clock.Advance(15min);
    EXPECT_THAT(Happenings(), ElementsAre("Slideshow"));
    // The day counts from the second try, so 23 hours later nothing is due yet.
    m_clock.Advance(23h);
    EXPECT_THAT(Happenings(), IsEmpty());
}

TEST_F(Lifetime, LoggingOutCancelsTheRunsAndEndsTheAgent)
{
    const TestSession session;
    StartWithRun(Script::Linger);

    session.LogOut();

    EXPECT_EQ(m_agent->WaitForExit(), 0);
    EXPECT_EQ(NextHappening(), "Sync cancelled: LoggingOff");
}

TEST_F(Lifetime, TheAgentEndsWithItsSessionBus)
{
    StartWithRun(Script::Linger);

    // Ends the private bus under the running agent, which treats the loss like a logout: it
    // cancels its runs and exits with 0.
    m_sessionBus.reset();

    EXPECT_EQ(m_agent->WaitForExit(), 0);
    EXPECT_EQ(NextHappening(), "Sync cancelled: LoggingOff");
}

TEST_F(Lifetime, AUserHasOneAgentAndAKilledOneCanBeReplaced)
{
    StartWithRun(Script::Succeed);

    // This second agent cannot see the first one on the session bus, yet it must notice it and
    // leave with 0.
    ChildProcess withoutBus("env", {"DBUS_SESSION_BUS_ADDRESS=disabled:", Program("solvane-agent")});
    EXPECT_EQ(withoutBus.WaitForExit(), 0);
    EXPECT_TRUE(withoutBus.Errors().contains("already running"));
    EXPECT_THAT(Happenings(), IsEmpty());

    m_agent->Kill();
    // The killed agent had no chance to clean up, and its successor must start all the same. With
    // both buses disabled there is nothing to ping, so Happenings relies on the probe, which
    // reaches the agent through the settings database.
    m_agent.emplace("env",
                    QStringList{"DBUS_SESSION_BUS_ADDRESS=disabled:", "DBUS_SYSTEM_BUS_ADDRESS=disabled:",
                                Program("solvane-agent")});
    EXPECT_EQ(NextHappening(), "Sync");
    EXPECT_THAT(Happenings(), IsEmpty());
}

// Needs no fixture, as none of these options leads to a running agent. Help that was asked for
// goes to the output with 0; an unknown option puts the same usage text on the error stream with
// 2.
TEST(AgentCommandLine, AnswersHelpAndVersionAndRefusesTheRest)
{
    const std::tuple<QString, int, QString> cases[] = {
        {"--help", 0, "Usage: solvane-agent"},
        {"--version", 0, "solvane-agent " + Package::Version().toString()},
        {"--fast", 2, "Usage: solvane-agent"},
    };
    for (const auto& [option, exitCode, text] : cases) {
        ChildProcess agent(SOLVANE_AGENT, {option});
        EXPECT_EQ(agent.WaitForExit(), exitCode);
        EXPECT_TRUE((exitCode == 0 ? agent.Output() : agent.Errors()).startsWith(text)) << qPrintable(option);
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
