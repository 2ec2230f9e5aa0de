/*
 * Connects a notification's button to the code that carries it out. The run's argument says which
 * action was pressed and is handed on unchanged, and the boolean answer becomes the run's outcome.
 */
#include "tasks/NotificationButtonTask.h"

#include "data/settings/TasksSettings.h"
#include "imaging/notifications/NotificationHelper.h"
#include "tasks/pipeline/Task.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

/// Stored with each registration and typed on the command line of solvane-task, so it keeps its first name.
constexpr char RegistrationName[] = "ToastActivationTypeBackgroundTask";

class NotificationButtons : public Task {
public:
    NotificationButtons()
        : Task({
              .Name = RegistrationName,
              .SettingsKey = Data::TasksSettings::BackgroundTaskToastActivation,
              .IsAlwaysRun = true,
              .HasArgument = true,
          })
    {
    }

    // The request is taken by value, so the coroutine owns the argument for as long as the action
    // is suspended.
    QCoro::Task<RunOutcome> ExecuteAsync(RunRequest activation) const override
    {
        const bool isDone = co_await Imaging::NotificationHelper::ExecuteButtonAsync(activation.Argument);
        co_return isDone ? RunOutcome::Succeeded : RunOutcome::Failed;
    }

    // A press has no due time, so there is no delay to compute and the flag is not used.
    QCoro::Task<> UpdateNextRunAsync(bool) const override
    {
        return RegisterOnceAsync({Platform::RunTrigger::Kind::NotificationAction});
    }
};

} // namespace

const Task& NotificationButtonTask::Instance()
{
    static const NotificationButtons task;
    return task;
}

} // namespace Orvinel::SolvaneApp::Tasks
