/*
 * Performs the set-up run shared by the first-run and after-upgrade tasks: privacy, picture work,
 * forced registration, then the health check. The constructor's arguments are what tells the two
 * apart.
 */
#include "tasks/SetUpTask.h"

#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "tasks/FirstRunTask.h"
#include "tasks/NotificationButtonTask.h"
#include "tasks/PicturesSyncTask.h"
#include "tasks/SlideshowTask.h"
#include "tasks/UpdateCheckTask.h"

namespace Orvinel::SolvaneApp::Tasks {

using namespace Core;
using namespace Data;
using enum RunOutcome;

namespace {

QCoro::Task<RunOutcome> RunTasksAsync()
{
    // First, since the sync may post a notification with a button.
    co_await NotificationButtonTask::Instance().InitializeAsync();

    // The slideshow runs even when the sync has failed. Its own failure turns successful pictures
    // into a failed run.
    const RunOutcome pictures = co_await PicturesSyncTask::ExecuteAsync();
    const RunOutcome slideshow = co_await SlideshowTask::ExecuteAsync();
    // A slideshow never succeeds in part.
    co_return slideshow == Succeeded ? pictures : Failed;
}

} // namespace

SetUpTask::SetUpTask(const QString& name, const QString& settingsKey, ExceptionCode failure)
    : Task({.Name = name, .SettingsKey = settingsKey, .IsRequiredDataMigration = true, .IsAlwaysRun = true})
    , m_failure(failure)
{
}

QCoro::Task<RunOutcome> SetUpTask::ExecuteAsync(RunRequest) const
{
    try {
        Settings::GeneralSettings().InitializePrivacy();
        const RunOutcome status = co_await RunTasksAsync();
        // This comes after the sync and the slideshow, so their changes already count when the
        // next runs are scheduled.
        co_await FirstRunTask::InitializeAllTasksAsync(true);
        co_await UpdateCheckTask::CheckIssuesAsync();
        // The status was fixed before registration and the health check, which can alter the
        // outcome only by throwing.
        co_return status;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, m_failure);
        co_return Failed;
    }
}

} // namespace Orvinel::SolvaneApp::Tasks
