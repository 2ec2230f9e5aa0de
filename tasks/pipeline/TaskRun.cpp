#include "tasks/pipeline/TaskRun.h"

#include "core/telemetry/Telemetry.h"
#include "data/migration/DataMigrationEngine.h"
#include "data/settings/GeneralSettings.h"
#include "imaging/pictures/PictureLoader.h"
#include "platform/base/Text.h"
#include "platform/settings/SettingsDraft.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/Clock.h"
#include "tasks/pipeline/RunGate.h"

#include <cmath>

namespace Orvinel::SolvaneApp::Tasks {

using namespace Core;
using namespace Platform;
using enum RunOutcome;

namespace {

/// A program that was killed, or whose folder refused even the removal of its drafts, left them in a cache, which may
/// not be cleaned again for as long as its source is not in use.
void RemoveAbandonedCacheDrafts()
{
    for (const Data::PictureType type :
         {Data::PictureType::Bing, Data::PictureType::WindowsSpotlight, Data::PictureType::Local})
        RemoveAbandonedDrafts(XdgFolders::Local().FolderNamed(Data::GeneralSettings::RootDirectoryPath(type)));
}

} // namespace

TaskRun::TaskRun(const Task& task, RunRequest activation)
    : m_task(task)
    , m_activation(std::move(activation))
{
}

QCoro::Task<RunOutcome> TaskRun::RunAsync()
{
    const auto self = shared_from_this();
    m_stopwatch.start();
    RunDetached(PerformAsync());
    co_await m_runEnded.WaitAsync();
    co_return m_status.value_or(Failed);
}

void TaskRun::Cancel(Cancellation::Reason reason)
{
    if (m_status == Running)
        RunDetached(EndAsync(Cancelled, {{"Reason", ToText(reason)}}));
}

QCoro::Task<> TaskRun::PerformAsync()
{
    const auto self = shared_from_this();
    RunOutcome status = Skipped;
    try {
        if (TryPassGate()) {
            m_status = Running;
            status = co_await ExecuteTaskAsync();
        }
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::BTB002);
        status = Failed;
    }
    co_await EndAsync(status);
}

bool TaskRun::TryPassGate()
{
    // One transaction, so that of several runs that start together only one finds the gate open.
    bool isAllowed = false;
    m_task.ChangeTaskSettings([&](TaskRecord& record) {
        isAllowed = IsAllowedToRun(m_task.Policy(), record, m_activation);
        if (isAllowed) {
            record.LastRunEndReason = ToText(Running);
            record.LastRun = Clock::Now();
        }
    });
    return isAllowed;
}

QCoro::Task<RunOutcome> TaskRun::ExecuteTaskAsync()
{
    try {
        if (m_task.Policy().IsRequiredDataMigration) {
            m_isDataOutdated = true;
            co_await Data::DataMigrationEngine::MigrateAsync();
            m_isDataOutdated = false;
            Imaging::PictureLoader::ForgetUnreadablePictures();
        }
        co_await RunOnPool(RemoveAbandonedCacheDrafts);
        co_return co_await m_task.ExecuteAsync(m_activation);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::BTB001);
        co_return Failed;
    }
}

QCoro::Task<> TaskRun::EndAsync(RunOutcome status, Properties details)
{
    const auto self = shared_from_this();
    const auto complete = qScopeGuard([this] { m_runEnded.Complete(); });
    const double seconds = static_cast<double>(m_stopwatch.nsecsElapsed()) / 1e9;

    m_status = status;
    if (status != Skipped)
        SaveOutcome(status, seconds, details);

    Properties properties{{"Status", ToText(status)}};
    for (const auto& [name, value] : details)
        properties.Set(name, value);
    Telemetry::TrackEvent(m_activation.RegistrationName + ".Run", properties, {{"Duration", std::round(seconds)}});

    try {
        // Settings that are half migrated, or that a failed migration left in their old form, cannot tell when the
        // next run is due, and reading them would store today's defaults among them. The registrations stay as they
        // are.
        if (status != Skipped && !m_isDataOutdated && !SettingsDraft::IsOpen())
            co_await m_task.UpdateNextRunAsync(false);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::BTB005);
    }
    co_await Telemetry::FlushAsync();
}

void TaskRun::SaveOutcome(RunOutcome status, double seconds, const Properties& details)
{
    const bool isSucceeded = status == Succeeded || status == PartiallySucceeded;
    const auto note = [&](TaskRecord& record) {
        record.IsLastRunSucceeded = isSucceeded;
        record.LastRun = Clock::Now();
        record.LastRunEndReason = ToText(status);
        record.LastRunDuration = seconds;
        // The gate counts from the end of this run, so the trigger must too, or it would come early and be refused.
        TaskRegistrations::RestartPeriod(m_task.TaskName());
    };
    try {
        // A cancellation may come in the middle of a migration, whose draft is then lost.
        SettingsDraft::Bypass([&] { m_task.ChangeTaskSettings(note); });
    } catch (const std::exception& error) {
        // A cancellation is told apart by its own code, with the reason that came with it.
        if (status == Cancelled)
            Telemetry::TrackException(error, ExceptionCode::BTB003, details);
        else
            Telemetry::TrackException(
                error, ExceptionCode::BTB010,
                {{"IsLastRunSucceeded", ToText(isSucceeded)}, {"LastRunEndReason", ToText(status)}});
    }
}

} // namespace Orvinel::SolvaneApp::Tasks
