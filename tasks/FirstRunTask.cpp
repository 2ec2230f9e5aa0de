#include "tasks/FirstRunTask.h"

#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "platform/background/AgentAccess.h"
#include "tasks/NotificationButtonTask.h"
#include "tasks/PicturesSyncTask.h"
#include "tasks/SlideshowTask.h"
#include "tasks/UpdateCheckTask.h"
#include "tasks/pipeline/Task.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

using namespace Core;
using namespace Data;
using namespace Platform;
using enum RunOutcome;

QCoro::Task<RunOutcome> RunTasksAsync()
{
    // First, since the sync may post a notification with a button.
    co_await NotificationButtonTask::Instance().InitializeAsync();

    const RunOutcome pictures = co_await PicturesSyncTask::ExecuteAsync();
    const RunOutcome slideshow = co_await SlideshowTask::ExecuteAsync();
    // A slideshow never succeeds in part.
    co_return slideshow == Succeeded ? pictures : Failed;
}

class SetUp : public Task {
public:
    SetUp(const QString& name, const QString& settingsKey, ExceptionCode failure)
        : Task({.Name = name, .SettingsKey = settingsKey, .IsRequiredDataMigration = true, .IsAlwaysRun = true})
        , m_failure(failure)
    {
    }

    QCoro::Task<RunOutcome> ExecuteAsync(RunRequest) const override
    {
        try {
            Settings::GeneralSettings().InitializePrivacy();
            const RunOutcome status = co_await RunTasksAsync();
            co_await FirstRunTask::InitializeAllTasksAsync(true);
            co_await UpdateCheckTask::CheckIssuesAsync();
            co_return status;
        } catch (const std::exception& error) {
            Telemetry::TrackException(error, m_failure);
            co_return Failed;
        }
    }

private:
    ExceptionCode m_failure;
};

} // namespace

const Task& FirstRunTask::Instance()
{
    static const SetUp task(TaskRegistrations::FirstRunTask, TasksSettings::BackgroundTaskPreInstalled,
                            ExceptionCode::PBT001);
    return task;
}

const Task& AfterUpgradeTask::Instance()
{
    static const SetUp task(TaskRegistrations::AfterUpgradeTask, TasksSettings::BackgroundTaskUpdated,
                            ExceptionCode::SRB001);
    return task;
}

QCoro::Task<> FirstRunTask::InitializeAllTasksAsync(bool force)
{
    if (force)
        AgentAccess::Remove();
    co_await NotificationButtonTask::Instance().InitializeAsync(force);
    co_await PicturesSyncTask::Instance().InitializeAsync(force);
    co_await SlideshowTask::Instance().InitializeAsync(force);
    co_await UpdateCheckTask::Instance().InitializeAsync(force);
}

} // namespace Orvinel::SolvaneApp::Tasks
