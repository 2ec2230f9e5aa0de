#include "tasks/ToastActivationTypeBackgroundTask.h"

#include "data/settings/TasksSettingsContainer.h"
#include "imaging/notifications/ToastHelper.h"
#include "tasks/pipeline/BackgroundTaskBase.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

class ToastActivation : public BackgroundTaskBase {
public:
    ToastActivation()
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
        const bool isDone = co_await Imaging::ToastHelper::ExecuteActionFromToastNotificationAsync(activation.Argument);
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
    static const ToastActivation task;
    return task;
}

} // namespace Orvinel::SolvaneApp::Tasks
