/*
 * Moves the album slideshows on and schedules the next move. Scheduled runs and direct calls meet
 * in `SyncAsync`, which handles one target: it checks whether a change is due, takes the next
 * local picture and applies it through `PictureChange`. A `ChangeReason` carries what may bring a
 * change forward, either force or the user's return. The two targets are handled in turn, the
 * background first.
 */
#include "tasks/SlideshowTask.h"

#include "core/telemetry/Telemetry.h"
#include "data/pictures/PictureProvider.h"
#include "data/settings/Settings.h"
#include "imaging/pictures/PictureLoader.h"
#include "imaging/processing/SharedDecode.h"
#include "platform/base/Async.h"
#include "tasks/PictureChange.h"
#include "tasks/pipeline/Task.h"
#include "tasks/schedulers/SlideshowUpdateScheduler.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

/// Stored with each registration and typed on the command line of solvane-task, so it keeps its first name.
constexpr char RegistrationName[] = "SlideshowBackgroundTask";

using namespace Core;
using namespace Data;
using enum Platform::RunTrigger::Kind;
using enum PersonalizationTarget;

struct ChangeReason {
    bool force = false;
    /// The user has logged in or come back.
    bool isUserPresent = false;
};

QCoro::Task<bool> SyncAsync(PersonalizationTarget target, ChangeReason reason)
{
    try {
        // This check precedes `force`, so a target that needs no slideshow sync is left alone even
        // by a forced call, and counts as a success.
        if (!SlideshowUpdateScheduler::IsSyncRequired(target))
            co_return true;
        // The user's return makes a change due early only for a target set to use that event. With
        // the next change an hour off, such a target moves on at login and another one waits.
        const bool isDue = SlideshowUpdateScheduler::DeltaOfNextChange(target) <= DueNow
            || (reason.isUserPresent && SlideshowUpdateScheduler::IsUseUserPresentEvent(target));
        if (!reason.force && !isDue)
            co_return co_await PictureChange::FinishAsync(target, Settings::For(target).CurrentLocalImage());

        // The mark is set before the picture is requested, because the provider stores its choice
        // itself. If the run dies between the two, or no picture comes back, the mark remains for
        // a later run to act on.
        PictureChange::Begin(target);
        const std::shared_ptr<PictureProvider> provider =
            Imaging::PictureLoader::GetProvider(PictureType::Local, target);
        const std::shared_ptr<Picture> picture =
            co_await provider->GetPictureAsync(PictureProviderDirection::Next, false, NetworkConstraint::Default);
        if (!picture)
            co_return false;
        // The picture is fitted by now, and the other target takes its own from its own albums: the pixels would
        // only wait out their retention beside the desktop's work.
        Imaging::ReleaseSharedDecode();

        const bool isApplied = co_await PictureChange::ApplyAsync(target, picture);
        // The message is left whether or not the desktop took the picture, since the stored
        // current picture may have changed either way.
        Settings::GeneralSettings().SetMessageFromTask("RefreshPreview");
        co_return isApplied;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::SBT002);
        co_return false;
    }
}

QCoro::Task<RunOutcome> SyncBothAsync(ChangeReason reason)
{
    try {
        if (!SlideshowUpdateScheduler::IsSyncRequired())
            co_return RunOutcome::Succeeded;
        // Each result is held in a variable first. Joining the calls with `&&` would skip the lock
        // screen after a failed background.
        const bool background = co_await SyncAsync(Background, reason);
        const bool lockScreen = co_await SyncAsync(Lockscreen, reason);
        const bool haveBothSucceeded = background && lockScreen;
        co_return haveBothSucceeded ? RunOutcome::Succeeded : RunOutcome::Failed;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::SBT001);
        co_return RunOutcome::Failed;
    }
}

class Slideshow : public Task {
public:
    Slideshow()
        : Task({
              .Name = RegistrationName,
              .SettingsKey = TasksSettings::BackgroundTaskSlideshow,
              .IsRequiredDataMigration = true,
              .IsAlwaysRunWhenUserPresent = true,
              .MinimalDelayInMinutesBetweenRuns = MinimalPeriodInMinutes,
              .Companions = {SessionConnected, UserPresent},
          })
    {
    }

    QCoro::Task<RunOutcome> ExecuteAsync(RunRequest activation) const override
    {
        // The companions of this task are the session and user-presence triggers, so a companion
        // run means that the user is there.
        return SyncBothAsync({.isUserPresent = activation.IsCompanionRun()});
    }

    QCoro::Task<> UpdateNextRunAsync(bool force) const override
    {
        // The function itself is passed, not its result, so the scheduling code can ask for the
        // delay when it needs it.
        return ScheduleAsync(SlideshowUpdateScheduler::IsSyncRequired(), SlideshowUpdateScheduler::DeltaOfNextSync,
                             force);
    }
};

} // namespace

const Task& SlideshowTask::Instance()
{
    static const Slideshow task;
    return task;
}

void SlideshowTask::Initialize()
{
    RunDetached(Instance().InitializeAsync());
}

QCoro::Task<RunOutcome> SlideshowTask::ExecuteAsync()
{
    // An empty reason means neither force nor presence, so only targets that are due by time move
    // on.
    return SyncBothAsync({});
}

QCoro::Task<bool> SlideshowTask::ExecuteAsync(PersonalizationTarget target, bool force)
{
    bool hasSucceeded = false;
    if (target == Background || target == Lockscreen)
        hasSucceeded = co_await SyncAsync(target, {.force = force});
    else
        Telemetry::TrackException(InvalidArgument("target"), ExceptionCode::SBT003);
    // Registration runs after a failure or an unsupported target too. Coming after the change, it
    // schedules from the new state.
    co_await Instance().InitializeAsync();
    co_return hasSucceeded;
}

} // namespace Orvinel::SolvaneApp::Tasks
