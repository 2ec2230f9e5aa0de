/*
 * Defines one set-up task class and the two instances made from it, for the first run and for the
 * run after an update. A run settles privacy, performs the picture work, registers the tasks anew
 * and ends with the health check. The outcome comes from the picture work alone, unless a later
 * step throws.
 */
#include "tasks/PreInstalledBackgroundTask.h"

#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "platform/background/BackgroundAccess.h"
#include "tasks/CheckUpdatesBackgroundTask.h"
#include "tasks/PicturesSyncBackgroundTask.h"
#include "tasks/SlideshowBackgroundTask.h"
#include "tasks/ToastActivationTypeBackgroundTask.h"
#include "tasks/pipeline/BackgroundTaskBase.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

using namespace Core;
using namespace Data;
using namespace Platform;
using enum TaskExecutionStatus;

QCoro::Task<TaskExecutionStatus> RunTasksAsync()
{
    // First, since the sync may post a notification with a button.
    co_await ToastActivationTypeBackgroundTask::Instance().InitializeAsync();

    // Both calls are awaited before the results are compared, so a failed sync does not keep the
    // slideshow from running. If the slideshow succeeds, the pictures' status is passed on,
    // partial success included; otherwise the whole counts as failed.
    const TaskExecutionStatus pictures = co_await PicturesSyncBackgroundTask::ExecuteAsync();
    const TaskExecutionStatus slideshow = co_await SlideshowBackgroundTask::ExecuteAsync();
    // A slideshow never succeeds in part.
    co_return slideshow == Succeeded ? pictures : Failed;
}

class SetUp : public BackgroundTaskBase {
public:
    SetUp(const QString& name, const QString& settingsKey, ExceptionCode failure)
        : BackgroundTaskBase(
              {.Name = name, .SettingsKey = settingsKey, .IsRequiredDataMigration = true, .IsAlwaysRun = true})
        , m_failure(failure)
    {
    }

    QCoro::Task<TaskExecutionStatus> ExecuteAsync(TaskActivation) const override
    {
        try {
            // Privacy is settled before the tasks start, so that their work already finds it in
            // place.
            Settings::GeneralSettingsContainer().InitializePrivacy();
            const TaskExecutionStatus status = co_await RunTasksAsync();
            // Registration follows the picture work, so next runs are worked out from the state
            // which that work leaves behind.
            co_await PreInstalledBackgroundTask::InitializeAllTasksAsync(true);
            co_await CheckUpdatesBackgroundTask::CheckIssuesAsync();
            co_return status;
        } catch (const std::exception& error) {
            // The code given to the constructor tells in a report which of the two tasks failed.
            Telemetry::TrackException(error, m_failure);
            co_return Failed;
        }
    }

private:
    ExceptionCode m_failure;
};

} // namespace

// The static is built on the first call and shared by later ones, so the returned reference stays
// valid while the process runs normally.
const BackgroundTaskBase& PreInstalledBackgroundTask::Instance()
{
    static const SetUp task(BackgroundTasks::FirstRunTask, TasksSettingsContainer::BackgroundTaskPreInstalled,
                            ExceptionCode::PBT001);
    return task;
}

const BackgroundTaskBase& UpdatedBackgroundTask::Instance()
{
    static const SetUp task(BackgroundTasks::UpdateTask, TasksSettingsContainer::BackgroundTaskUpdated,
                            ExceptionCode::SRB001);
    return task;
}

QCoro::Task<> PreInstalledBackgroundTask::InitializeAllTasksAsync(bool force)
{
    // Removal comes ahead of the four registrations, so that none of them precedes it.
    if (force)
        BackgroundAccess::Remove();
    co_await ToastActivationTypeBackgroundTask::Instance().InitializeAsync(force);
    co_await PicturesSyncBackgroundTask::Instance().InitializeAsync(force);
    co_await SlideshowBackgroundTask::Instance().InitializeAsync(force);
    co_await CheckUpdatesBackgroundTask::Instance().InitializeAsync(force);
}

} // namespace Orvinel::SolvaneApp::Tasks
