/*
 * Runs DataMigrationEngine on real stored settings, in this process and in child processes, and
 * checks the order of steps, the recovery from failures and what is left in storage. Steps work on
 * a draft that replaces the stored data when the whole run succeeds, so a failed or killed run
 * leaves the old data as it was. Most steps append a letter to the setting "Trail", which records
 * their order and would expose a repetition. The fixture starts at version 20, and a successful
 * run ends at 45.
 */
#include "data/migration/DataMigrationEngine.h"

#include "platform/settings/SettingsChanged.h"
#include "platform/settings/SettingsDraft.h"
#include "platform/settings/SettingsSection.h"
#include "platform/settings/StoredData.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/Clock.h"
#include "tests/data/StoredRows.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Platform;
using DataMigrationEngine::MigrateAsync;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char StepId[] = "2f2cf339-e840-436a-a258-e256b1bd88db";

SettingsSection Group()
{
    return SettingsSection::Local().Section("Group");
}

QString Trail()
{
    return Group().Get("Trail").ToString();
}

/// A step that cannot be repeated unnoticed.
MigrationStep Leaving(const QString& mark)
{
    // Reads the setting and writes it back longer, so steps "a" and "b" leave "ab" and a second
    // run would leave "abab".
    return {.Name = mark, .Migrate = [mark] { Group().Set("Trail", Trail() + mark); }};
}

void Fail()
{
    throw Exception("broken");
}

// The fixed id and the revision 9 come back in the error message and properties that the tests
// compare.
MigrationStep Failing(std::optional<MigrationWork> recovery = {})
{
    return {"Failing", QUuid(StepId), 9, Fail, std::move(recovery)};
}

QCoro::Task<> WaitForGoAsync()
{
    // Removes the old value before announcing "halfway", so that a test can tell whether an
    // unfinished run has touched the stored data.
    Group().Remove("Old");
    ChildRole::Say("halfway");
    // Polls for the file "go", which the other process creates to release this step.
    while (!Home().FileNamed("go").Exists())
        co_await Clock::DelayAsync(10ms);
}

std::vector<DataMigration> PausingHalfway()
{
    return {{.AppVersion = 30, .Steps = {Leaving("a"), {.Migrate = WaitForGoAsync}, Leaving("b")}}};
}

// The child migrates with the same versions as the test, so both processes compete for the same
// steps.
const ChildRole Migrator("migrator", [](const QStringList&) { WaitFor(MigrateAsync(PausingHalfway())); });

class Migration : public testing::Test {
protected:
    Migration()
    {
        StoredData::SetVersion(20);
        Group().Set("Old", true);
    }

    int Signals() const
    {
        // Handles pending events first, so that announcements still in the queue are counted.
        QCoreApplication::processEvents();
        return m_signals;
    }

    static void ExpectOldData()
    {
        EXPECT_EQ(StoredData::Version(), 20U);
        EXPECT_THAT(StoredRows(), ElementsAre("local/Group/Old bool true"));
    }

    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();

private:
    int m_signals = 0;
    Subscription m_subscription = StoredData::SettingsChanged().Subscribe([this] { ++m_signals; });
};

} // namespace

TEST_F(Migration, RunsTheVersionsAboveTheStoredOnePhaseByPhaseAndOnce)
{
    // This step takes the version the run started from and appends it, hence the "20" at the end
    // of the trail.
    const MigrationStep naming{.Migrate = [](uint32_t from) { Group().Set("Trail", Trail() + ToText(from)); }};
    // Listed out of order on purpose. Each phase goes through 21 and then 45 before the next
    // begins: "a" and "b", then "c", "d" and "e", then "f" and "20". Version 20 is not above the
    // stored one and 46 is beyond the target 45, so their "!" must not show.
    const std::vector<DataMigration> versions{
        {45, Leaving("b"), {Leaving("e")}, naming},
        {20, Leaving("!"), {Leaving("!")}, Leaving("!")},
        {21, Leaving("a"), {Leaving("c"), Leaving("d")}, Leaving("f")},
        {46, Leaving("!")},
    };
    WaitFor(MigrateAsync(versions));
    // The second run finds version 45 and does nothing; otherwise the trail, the signal or the
    // event would double.
    WaitFor(MigrateAsync(versions));

    EXPECT_EQ(Trail(), "abcdef20");
    EXPECT_EQ(StoredData::Version(), 45U);
    EXPECT_EQ(Signals(), 1);
    EXPECT_THAT(m_telemetry.EventNames(), ElementsAre("DataMigration"));
    EXPECT_EQ(m_telemetry.LastEvent("DataMigration"),
              (Properties{{"Status", "Success"}, {"FromVersion", "20"}, {"DesiredVersion", "45"}}));
}

TEST_F(Migration, ANewInstallationNeedsNoStep)
{
    // Version 0 means that no data exists yet. The version goes straight to 45 and the failing
    // step is not run, nor is a migration event sent.
    StoredData::SetVersion(0);
    WaitFor(MigrateAsync({{30, Failing()}}));

    EXPECT_EQ(StoredData::Version(), 45U);
    EXPECT_EQ(Signals(), 1);
    EXPECT_THAT(m_telemetry.EventNames(), IsEmpty());
}

TEST_F(Migration, DataOfALaterVersionIsClearedAndNothingElse)
{
    // 46 is above the 45 this program knows. Settings and cached files are cleared and the version
    // falls to 0, the value of a new installation, while applied pictures and the configuration
    // file stay.
    StoredData::SetVersion(46);
    const File cached = XdgFolders::Local().FileNamed("cached.jpg");
    const File applied = XdgFolders::Applied().FileNamed("applied.jpg");
    const File configuration = XdgFolders::Configuration().FileNamed("solvane.conf");
    for (const File& file : {cached, applied, configuration})
        WriteAtomically(file, "content");

    WaitFor(MigrateAsync({{30, Failing()}}));

    EXPECT_EQ(StoredData::Version(), 0U);
    EXPECT_THAT(StoredRows(), IsEmpty());
    EXPECT_FALSE(cached.Exists());
    EXPECT_TRUE(applied.Exists() && configuration.Exists());
}

TEST_F(Migration, ARecoveredStepIsReportedAndTheRunGoesOn)
{
    // The recovery leaves "r" in place of the failed step, and the next step then adds "a".
    MigrationStep step = Failing(Leaving("r").Migrate);
    // Failing to collect the logging data is reported by itself as DME003, ahead of the step's own
    // DME001, and does not stop the recovery.
    step.GetLoggingData = []() -> Properties { throw Exception("no data"); };
    WaitFor(MigrateAsync({{.AppVersion = 22, .Steps = {step, Leaving("a")}}}));

    EXPECT_EQ(Trail(), "ra");
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("DME003", "DME001"));
    EXPECT_EQ(m_telemetry.LastError("DME001").Get("MigrationRecoveryState"), "Success");
}

TEST_F(Migration, AStepWithoutRecoveryFailsTheCallerAndLeavesTheOldData)
{
    try {
        // "a" succeeds before the last step fails, yet its mark must be gone afterwards along with
        // the rest of the draft.
        WaitFor(MigrateAsync({{21, Leaving("a"), {}, Failing()}}));
        ADD_FAILURE() << "The migration did not fail.";
    } catch (const FatalDataMigrationException& error) {
        // Reports carry these bytes, misspelling included.
        EXPECT_EQ(MessageOf(error),
                  "A fatal error during application data migration has occured! Application can't "
                  "start (or Background Task can't run) in this state. See previously reported errors.");
    }

    ExpectOldData();
    EXPECT_EQ(Signals(), 0);
    ASSERT_THAT(m_telemetry.ErrorCodes(), ElementsAre("DME001", "DME004"));
    EXPECT_EQ(
        m_telemetry.Errors()[0].Message,
        Format("DataMigration - From V20 To V45 - Step 'Failing' (v.21, r.9, is-recovery: False, id: {0})", StepId));
    EXPECT_EQ(m_telemetry.LastError("DME001").Get("MigrationRecoveryState"), "NotImplemented");
    EXPECT_EQ(m_telemetry.LastError("DME004").Get("Scope"), "MigrationRootState");
    EXPECT_THAT(m_telemetry.EventNames(), ElementsAre("DataMigration", "DataMigration"));
    EXPECT_EQ(m_telemetry.LastEvent("DataMigration"),
              (Properties{{"Status", "Failure"},
                          {"FromVersion", "20"},
                          {"DesiredVersion", "45"},
                          {"FailedPath", "20 to 45"},
                          {"FailedStep", StepId}}));

    // The next attempt starts again from version 20. The result "a", not "aa", shows that the
    // first attempt saved nothing.
    WaitFor(MigrateAsync({{21, Leaving("a")}}));
    EXPECT_EQ(Trail(), "a");
}

TEST_F(Migration, AFailedRecoveryIsFatalToo)
{
    // The recovery throws too. This adds DME002 in front, and DME001 now says "Failure" where a
    // step without recovery says "NotImplemented".
    EXPECT_THROW(WaitFor(MigrateAsync({{21, Failing(Fail)}})), FatalDataMigrationException);

    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("DME002", "DME001", "DME004"));
    EXPECT_EQ(m_telemetry.LastError("DME002").Get("MigrationRecoveryState"), "RecoveryFailure");
    EXPECT_EQ(m_telemetry.LastError("DME001").Get("MigrationRecoveryState"), "Failure");
}

TEST_F(Migration, AStepErrorCarriesTheLoggingDataOnceHoweverOftenItIsRead)
{
    MigrationStep step = Failing();
    step.GetLoggingData = [] {
        Properties data = FlattenRecord(SettingRecord{{"Name", QString("sea")}, {"Link", {}}}, "B.CI");
        // Clashes with the step's own StepName on purpose. The two values are joined as
        // "Failing|again".
        data.Set("StepName", "again");
        return data;
    };
    const ScheduledStep scheduled{step, 21};
    const DataMigrationStepException error(std::make_exception_ptr(Exception("broken")), &scheduled, {20, 45}, true);

    const Properties expected{
        {"FromVersion", "20"},      {"DesiredVersion", "45"},      {"MigrationMessage", "broken"},
        {"StepId", StepId},         {"StepName", "Failing|again"}, {"StepRevision", "9"},
        {"IsRecoveryStep", "True"}, {"StepAppVersion", "21"},      {"B.CI.Name", "sea"},
        {"B.CI.Link", ""},
    };
    EXPECT_EQ(error.Data(), expected);
    // Reading again must not merge the logging data a second time, which would give
    // "Failing|again|again".
    EXPECT_EQ(error.Data(), expected);
}

TEST_F(Migration, WhatBypassesTheDraftOutlivesItAndTheStepsGoOnInTheDraft)
{
    // Inside Bypass the stored data is seen and not the draft, so the "a" written just before is
    // invisible and "Seen" becomes "[]".
    const MigrationStep bypassing{
        .Migrate = [] { SettingsDraft::Bypass([] { Group().Set("Seen", '[' + Trail() + ']'); }); }};
    EXPECT_THROW(WaitFor(MigrateAsync({{21, Leaving("a"), {bypassing, Leaving("b")}, Failing()}})),
                 FatalDataMigrationException);

    // The run failed and its draft is dropped, but the value written past it stays.
    EXPECT_THAT(StoredRows(), ElementsAre("local/Group/Old bool true", "local/Group/Seen text []"));
}

TEST_F(Migration, OfTwoProcessesOneRunsTheStepsWhileTheOtherCanStillWrite)
{
    ChildProcess first(Migrator);
    ASSERT_TRUE(first.WaitForOutput("halfway"));

    QCoro::Task<> second = MigrateAsync(PausingHalfway());
    // The child is in the middle of its run, so this one has to wait for it.
    EXPECT_FALSE(second.isReady());
    // An ordinary write is not held up by the waiting migration, and it must survive when the
    // child's draft is saved.
    Group().Set("Meanwhile", 1);
    MakeFile("go");
    WaitFor(std::move(second));

    EXPECT_EQ(first.WaitForExit(), 0);
    EXPECT_EQ(StoredData::Version(), 45U);
    // The second run finds the work done: "ab" appears once, next to the value written meanwhile.
    EXPECT_THAT(StoredRows(), ElementsAre("local/Group/Meanwhile int32 1", "local/Group/Trail text ab"));
}

TEST_F(Migration, KilledHalfwayItLeavesTheOldDataForTheNextStart)
{
    ChildProcess killed(Migrator);
    ASSERT_TRUE(killed.WaitForOutput("halfway"));
    // The child dies with "Old" removed in its draft alone, so the stored row is still there.
    killed.Kill();
    ExpectOldData();

    // Created before the next run so that its pausing step goes straight on. The run must neither
    // wait for the dead process nor pick up its unfinished work.
    MakeFile("go");
    WaitFor(MigrateAsync(PausingHalfway()));
    EXPECT_THAT(StoredRows(), ElementsAre("local/Group/Trail text ab"));
}

} // namespace Orvinel::SolvaneApp::Testing
