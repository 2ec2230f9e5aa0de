/*
 * Supplies the single task object for the run after an upgrade: a set-up task with its own name,
 * settings key and failure code.
 */
#include "tasks/AfterUpgradeTask.h"

#include "data/settings/Settings.h"
#include "platform/background/TaskRegistrations.h"
#include "tasks/SetUpTask.h"

namespace Orvinel::SolvaneApp::Tasks {

const Task& AfterUpgradeTask::Instance()
{
    static const SetUpTask task(Platform::TaskRegistrations::AfterUpgradeTask,
                                Data::TasksSettings::BackgroundTaskUpdated, Core::ExceptionCode::SRB001);
    return task;
}

} // namespace Orvinel::SolvaneApp::Tasks
