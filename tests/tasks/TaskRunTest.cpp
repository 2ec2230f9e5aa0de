#include "core/http/HttpHelper.h"
#include "platform/settings/Database.h"
#include "tasks/AfterUpgradeTask.h"
#include "tasks/FirstRunTask.h"
#include "tasks/PicturesSyncTask.h"
#include "tasks/SlideshowTask.h"
#include "tasks/UpdateCheckTask.h"
#include "tasks/pipeline/RunGate.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestServer.h"
#include "tests/tasks/TasksTest.h"

#include <csignal>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using namespace Tasks;
using namespace testing;
using enum RunOutcome;

struct GateCase {
    const char* Name;
    const Task& (*Task)();
    const char* Suffix;
    RunOutcome LastEnd;
    std::chrono::seconds Ago;
    bool IsAllowed;
};

constexpr auto Sync = PicturesSyncTask::Instance;
constexpr auto Slideshow = SlideshowTask::Instance;

const GateCase GateCases[] = {
    {"TooSoon", Sync, "", Succeeded, 15min - 1s, false},
    {"AfterTheMinimalDelay", Sync, "", Succeeded, 15min, true},
    {"AtOnceAfterAFailure", Sync, "", Failed, 1s, true},
    {"NoEventSoonAfterAFailure", Sync, "_UserPresent", Failed, 1min, false},
    {"BesideARun", Sync, "", Running, 14min, false},
    {"AfterARunThatDied", Sync, "_InternetAvailable", Running, 15min, true},
    {"AfterTheClockWasSetBack", Sync, "", Succeeded, -24h, true},
    {"UnlockAdvancesASlideshow", Slideshow, "_UserPresent", Succeeded, 1s, true},
    {"LoginAdvancesASlideshow", Slideshow, "_SessionConnected", Succeeded, 1s, true},
    {"UnlockBesideARun", Slideshow, "_UserPresent", Running, 1min, false},
    {"UpdateCheckWithinADay", UpdateCheckTask::Instance, "", Succeeded, 23h, false},
    {"SetUpAlways", AfterUpgradeTask::Instance, "", Running, 1s, true},
};

class Gate : public TasksTest, public WithParamInterface<GateCase> {};

TEST_P(Gate, Decides)
{
    const GateCase& row = GetParam();
    const TaskPolicy& policy = row.Task().Policy();
    const TaskRecord record{.LastRun = Clock::Now().addSecs(-row.Ago.count()),
                            .IsLastRunSucceeded = row.LastEnd == Succeeded,
                            .LastRunEndReason = ToText(row.LastEnd)};

    EXPECT_EQ(IsAllowedToRun(policy, record, {policy.Name + row.Suffix}), row.IsAllowed);
}

INSTANTIATE_TEST_SUITE_P(Runs, Gate, ValuesIn(GateCases), RowName);

/// A task whose work ends when the test says so.
class ScriptedTask : public Task {
public:
    ScriptedTask()
        : Task({.Name = "Scripted", .SettingsKey = "Record", .MinimalDelayInMinutesBetweenRuns = 15})
    {
    }

    QCoro::Task<RunOutcome> ExecuteAsync(RunRequest) const override
    {
        const auto outcome = co_await Outcome.WaitAsync();
        if (!outcome)
            throw Exception("The work has failed.");
        co_return *outcome;
    }

    QCoro::Task<> UpdateNextRunAsync(bool) const override
    {
        ++Reschedules;
        if (IsReschedulingBroken)
            throw Exception("The registration has failed.");
        co_return;
    }

    /// None throws.
    Completion<std::optional<RunOutcome>> Outcome;
    bool IsReschedulingBroken = false;
    mutable int Reschedules = 0;
};

class Pipeline : public TasksTest {
protected:
    static SettingsSection Records() { return SettingsSection::Local().Section("TasksSettings"); }

    ScriptedTask m_task;
    std::shared_ptr<TaskRun> m_run = std::make_shared<TaskRun>(m_task, RunRequest{"Scripted"});
};

TEST_F(Pipeline, RecordsARunAndCountsTheNextPeriodFromItsEnd)
{
    m_task.ChangeTaskSettings([](auto& record) { record.Register(RunTrigger::Every(15min)); });
    auto running = m_run->RunAsync();
    EXPECT_EQ(m_task.TaskSettings().LastRunEndReason, "Running");
    EXPECT_EQ(RunTask(m_task), Skipped);

    // The window registers the task anew meanwhile, and the run must not undo that.
    m_task.ChangeTaskSettings([](auto& record) { record.Register(RunTrigger::Every(30min)); });
    m_clock.Advance(40s);
    m_task.Outcome.Complete(PartiallySucceeded);
    EXPECT_EQ(WaitFor(std::move(running)), PartiallySucceeded);

    const auto stored = Records().Get("Record").As<SettingRecord>();
    EXPECT_EQ(stored.Get("EntryPoint").As<QString>(), "Orvinel.SolvaneApp.Tasks.Scripted");
    EXPECT_EQ(stored.Get("LastRun").As<QDateTime>(), At("12:00:40"));
    EXPECT_TRUE(stored.Get("LastRunSucceeded").As<bool>());
    EXPECT_EQ(stored.Get("LastRunEndReason").As<QString>(), "PartiallySucceeded");
    EXPECT_EQ(stored.Get("Periodicity").As<int32_t>(), 30);
    EXPECT_EQ(TaskRegistrations::All().at(0).CountsFrom, At("12:00:40"));
    EXPECT_EQ(m_telemetry.LastEvent("Scripted.Run").Get("Status"), "PartiallySucceeded");
    EXPECT_EQ(m_task.Reschedules, 1);
}

TEST_F(Pipeline, ASkippedRunChangesNothing)
{
    m_task.Outcome.Complete(Succeeded);
    RunTask(m_task);
    const TaskRecord before = m_task.TaskSettings();
    m_clock.Advance(10min);

    EXPECT_EQ(RunTask(m_task), Skipped);

    EXPECT_TRUE(m_task.TaskSettings() == before);
    EXPECT_EQ(m_task.Reschedules, 1);
    EXPECT_EQ(m_telemetry.LastEvent("Scripted.Run").Get("Status"), "Skipped");
}

TEST_F(Pipeline, ReportsFailuresAndStillEnds)
{
    m_task.Outcome.Complete(std::nullopt);
    m_task.IsReschedulingBroken = true;

    EXPECT_EQ(RunTask(m_task), Failed);
    WaitFor(m_task.InitializeAsync());
    WaitFor(m_task.InitializeAsync(true));

    EXPECT_EQ(m_task.TaskSettings().LastRunEndReason, "Failed");
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("BTB001", "BTB005", "BTB007", "BTB008"));
}

TEST_F(Pipeline, DoesNoWorkWhenTheRunCannotBeRecorded)
{
    Database::Settings().Run("PRAGMA query_only = ON");

    EXPECT_EQ(RunTask(m_task), Failed);

    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("BTB002", "BTB010"));
}

TEST_F(Pipeline, ACancellationEndsTheRunOnceAndLateWorkIsStillRecorded)
{
    auto running = m_run->RunAsync();
    m_run->Cancel(Cancellation::Reason::ConditionLoss);
    m_run->Cancel(Cancellation::Reason::Terminating);

    EXPECT_EQ(WaitFor(std::move(running)), Cancelled);
    EXPECT_EQ(m_task.TaskSettings().LastRunEndReason, "Cancelled");
    EXPECT_THAT(m_telemetry.EventNames(), ElementsAre("Scripted.Run"));
    EXPECT_EQ(m_telemetry.LastEvent("Scripted.Run").Get("Reason"), "ConditionLoss");
    EXPECT_EQ(m_task.Reschedules, 1);

    m_task.Outcome.Complete(Succeeded);
    ASSERT_TRUE(Eventually([&] { return m_task.Reschedules == 2; }));
    m_run->Cancel(Cancellation::Reason::Abort);
    EXPECT_EQ(m_task.TaskSettings().LastRunEndReason, "Succeeded");
}

/// Says when the coroutine frame that holds it is freed.
struct FrameProbe {
    ~FrameProbe() { ChildRole::Say("the work is freed"); }
};

/// The scripted task, whose work waits for a picture from the address.
class DownloadingTask : public ScriptedTask {
public:
    explicit DownloadingTask(QUrl address)
        : m_address(std::move(address))
    {
    }

    QCoro::Task<RunOutcome> ExecuteAsync(RunRequest) const override
    {
        const FrameProbe probe;
        co_await Core::HttpHelper::FetchPictureAsync(m_address);
        co_return Succeeded;
    }

private:
    QUrl m_address;
};

/// Runs the task as solvane-task does, where a signal cancels the run.
const ChildRole CancelledDownload("cancelled-download", [](const QStringList& arguments) {
    Startup::InitializeProcess(Core::TelemetrySource::BackgroundTask, "Test");
    static const DownloadingTask task(QUrl(arguments.at(0)));
    const auto run = std::make_shared<TaskRun>(task, RunRequest{"Scripted"});
    const Cancellation cancellation([&](auto reason) { run->Cancel(reason); });
    ChildRole::Say(ToText(WaitFor(run->RunAsync())));
});

TEST_F(Pipeline, TheWorkOfACancelledRunUnwindsAsTheProgramEnds)
{
    TestServer server;
    server.Route("/", {.Sent = Delivery::Held});
    ChildProcess child(CancelledDownload, {server.Url("/picture.jpg").toString()});
    ASSERT_TRUE(Eventually([&] { return !server.Requests().empty(); }));
    child.Signal(SIGTERM);

    EXPECT_EQ(child.WaitForExit(), 0);
    EXPECT_THAT(child.Output().split('\n', Qt::SkipEmptyParts), ElementsAre("Cancelled", "the work is freed"));
    // Unwinding is no failure of the work, to be reported, tried again or recorded over the cancellation.
    EXPECT_EQ(child.Errors(), "");
    EXPECT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(m_task.TaskSettings().LastRunEndReason, "Cancelled");
}

TEST_F(Pipeline, ACancellationThatCannotBeRecordedIsReportedWithItsReason)
{
    auto running = m_run->RunAsync();
    Database::Settings().Run("PRAGMA query_only = ON");
    m_run->Cancel(Cancellation::Reason::Terminating);

    EXPECT_EQ(WaitFor(std::move(running)), Cancelled);
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("BTB003"));
    EXPECT_EQ(m_telemetry.LastError("BTB003").Get("Reason"), "Terminating");
    EXPECT_EQ(m_telemetry.LastEvent("Scripted.Run").Get("Status"), "Cancelled");

    // The work that goes on after the cancellation comes to its end too.
    Database::Settings().Run("PRAGMA query_only = OFF");
    const int reschedules = m_task.Reschedules;
    m_task.Outcome.Complete(Succeeded);
    ASSERT_TRUE(Eventually([&] { return m_task.Reschedules > reschedules; }));
}

TEST_F(Pipeline, StartsAFreshRecordInPlaceOfAnUnfitOne)
{
    m_task.Outcome.Complete(Succeeded);
    RunTask(m_task);
    const auto with = [sound = Records().Get("Record").As<SettingRecord>()](const QString& key,
                                                                            const SettingValue& value) {
        SettingRecord record = sound;
        record.Set(key, value);
        return SettingValue(record);
    };

    const QString text = "text";
    for (const SettingValue& unfit : {SettingValue(text), with("Periodicity", text), with("LastRunSucceeded", 1),
                                      with("Name", {}), with("Name", text), with("LastRun", text)}) {
        Records().Set("Record", unfit);
        EXPECT_EQ(RunTask(m_task), Succeeded) << qPrintable(unfit.Encode());
        EXPECT_EQ(RunTask(m_task), Skipped);
    }
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
