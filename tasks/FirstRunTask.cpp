/*
 * Provides the first-run task object and the routine that registers the four working tasks one
 * after another. The set-up task calls that routine with `force` at the end of its own work.
 */
#include "tasks/FirstRunTask.h"

#include "data/settings/Settings.h"
#include "platform/background/AgentAccess.h"
#include "platform/background/TaskRegistrations.h"
#include "tasks/NotificationButtonTask.h"
#include "tasks/PicturesSyncTask.h"
#include "tasks/SetUpTask.h"
#include "tasks/SlideshowTask.h"
#include "tasks/UpdateCheckTask.h"

namespace Orvinel::SolvaneApp::Tasks {

using namespace Platform;

const Task& FirstRunTask::Instance()
{
    static const SetUpTask task(TaskRegistrations::FirstRunTask, Data::TasksSettings::BackgroundTaskPreInstalled,
                                Core::ExceptionCode::PBT001);
    return task;
}

// Access has to be removed before the first registration, not between them, so that all four are
// made after the removal.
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
