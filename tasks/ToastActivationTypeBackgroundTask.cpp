#include "tasks/ToastActivationTypeBackgroundTask.h"

#include "data/settings/TasksSettingsContainer.h"
#include "imaging/notifications/NotificationHelper.h"
#include "tasks/pipeline/BackgroundTaskBase.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

class NotificationButtonTask : public BackgroundTaskBase {
public:
    NotificationButtonTask()
        : BackgroundTaskBase({
              .Name = "ToastActivationTypeBackgroundTask",
              .SettingsKey = Data::TasksSettingsContainer::BackgroundTaskToastActivation,
              .IsAlwaysRun = true,
              .HasArgument = true,
          })
    {
    }

    QCoro::Task<TaskExecutionStatus> ExecuteAsync(TaskActivation activation) const override
    {
        const bool isDone = co_await Imaging::NotificationHelper::ExecuteButtonAsync(activation.Argument);
        co_return isDone ? TaskExecutionStatus::Succeeded : TaskExecutionStatus::Failed;
    }

    QCoro::Task<> UpdateNextRunAsync(bool) const override
    {
        return RegisterOnceAsync({Platform::BackgroundTrigger::Kind::NotificationAction});
    }
};

} // namespace

const BackgroundTaskBase& ToastActivationTypeBackgroundTask::Instance()
{
    static const NotificationButtonTask task;
    return task;
}

} // namespace Orvinel::SolvaneApp::Tasks
