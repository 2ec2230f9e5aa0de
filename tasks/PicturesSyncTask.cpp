/*
 * Runs the sync of both daily sources and decides when it runs next. The registered task and
 * direct callers share the same `ExecuteAsync`, which syncs Bing, then Windows Spotlight, and
 * merges their outcomes. The overload for a single source forces the sync instead. Scheduling asks
 * one scheduler per source and uses the earlier time.
 */
#include "tasks/PicturesSyncTask.h"

#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "tasks/DailySourceSync.h"
#include "tasks/pipeline/Task.h"
#include "tasks/schedulers/PictureUpdateScheduler.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

/// Stored with each registration and typed on the command line of solvane-task, so it keeps its first name.
constexpr char RegistrationName[] = "PicturesSyncBackgroundTask";

using namespace Core;
using namespace Data;
using enum Platform::RunTrigger::Kind;

class PicturesSync : public Task {
public:
    PicturesSync()
        : Task({
              .Name = RegistrationName,
              .SettingsKey = TasksSettings::BackgroundTaskSyncDailyPictures,
              .IsRequiredDataMigration = true,
              .MinimalDelayInMinutesBetweenRuns = MinimalPeriodInMinutes,
              .Companions = {SessionConnected, UserPresent, InternetAvailable},
              .Conditions = {.InternetAvailable = true},
          })
    {
    }

    QCoro::Task<RunOutcome> ExecuteAsync(RunRequest) const override { return PicturesSyncTask::ExecuteAsync(); }

    QCoro::Task<> UpdateNextRunAsync(bool force) const override
    {
        const PictureUpdateScheduler bing(PictureType::Bing);
        const PictureUpdateScheduler spotlight(PictureType::WindowsSpotlight);
        // If one source is due in 40 minutes and the other in 25, the result is 25. The lambda
        // copies both schedulers, since this function is no coroutine and its locals end when it
        // returns the task.
        const auto delta = [=] { return std::min(bing.DeltaOfNextSync(), spotlight.DeltaOfNextSync()); };
        return ScheduleAsync(bing.IsSyncRequired() || spotlight.IsSyncRequired(), delta, force);
    }
};

} // namespace

const Task& PicturesSyncTask::Instance()
{
    static const PicturesSync task;
    return task;
}

void PicturesSyncTask::Initialize()
{
    // The task object is static, so the detached work can still use it after this call has
    // returned.
    RunDetached(Instance().InitializeAsync());
}

QCoro::Task<RunOutcome> PicturesSyncTask::ExecuteAsync()
{
    using enum StepOutcome;

    try {
        const StepOutcome bing = co_await ExecutePictureSyncAsync(PictureType::Bing, false);
        const StepOutcome spotlight = co_await ExecutePictureSyncAsync(PictureType::WindowsSpotlight, false);
        // Both syncs have run by now, so a failure of the first does not hold back the second. One
        // failure outweighs the other's success, and no refresh message is left.
        if (bing == Failed || spotlight == Failed)
            co_return RunOutcome::Failed;

        Settings::GeneralSettings().SetMessageFromTask("RefreshPreview");
        // A success paired with a partial success gives a partial success.
        const bool isWhole = bing == Succeeded && spotlight == Succeeded;
        co_return isWhole ? RunOutcome::Succeeded : RunOutcome::PartiallySucceeded;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::BBT001);
        co_return RunOutcome::Failed;
    }
}

QCoro::Task<StepOutcome> PicturesSyncTask::ExecuteAsync(PictureType pictureType)
{
    // Other picture types are reported and answered with a failure, not thrown.
    if (pictureType != PictureType::Bing && pictureType != PictureType::WindowsSpotlight) {
        Telemetry::TrackException(InvalidArgument("pictureType"), ExceptionCode::BBT007,
                                  {{"PictureType", ToText(pictureType)}});
        co_return StepOutcome::Failed;
    }
    co_return co_await ExecutePictureSyncAsync(pictureType, true);
}

} // namespace Orvinel::SolvaneApp::Tasks
