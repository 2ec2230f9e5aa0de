#include "tasks/TaskProgram.h"

#include "core/telemetry/Telemetry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "tasks/AfterUpgradeTask.h"
#include "tasks/FirstRunTask.h"
#include "tasks/NotificationButtonTask.h"
#include "tasks/PicturesSyncTask.h"
#include "tasks/SlideshowTask.h"
#include "tasks/Startup.h"
#include "tasks/UpdateCheckTask.h"
#include "tasks/pipeline/TaskRun.h"

#include <cstdio>
#include <cstdlib>

namespace Orvinel::SolvaneApp::Tasks {
namespace {

using enum RunOutcome;

bool HasRegistration(const TaskPolicy& policy, const QString& name)
{
    const auto isNamed = [&](auto trigger) { return name == CompanionName(policy.Name, trigger); };
    return name == policy.Name || std::ranges::any_of(policy.Companions, isNamed);
}

RunOutcome Perform(const TaskProgram::Request& request)
{
    try {
        const auto run = std::make_shared<TaskRun>(*request.Task, request.Activation);
        const Platform::Cancellation cancellation([&](auto reason) { run->Cancel(reason); });
        Startup::InitializeProcess(Core::TelemetrySource::BackgroundTask, request.Task->Policy().Name);
        return WaitFor(run->RunAsync());
    } catch (const std::exception& error) {
        PrintFailure(error);
        return Failed;
    }
}

} // namespace

std::optional<TaskProgram::Request> TaskProgram::Parse(const QStringList& arguments)
{
    for (const Task* task : {
             &PicturesSyncTask::Instance(),
             &SlideshowTask::Instance(),
             &UpdateCheckTask::Instance(),
             &NotificationButtonTask::Instance(),
             &FirstRunTask::Instance(),
             &AfterUpgradeTask::Instance(),
         }) {
        const TaskPolicy& policy = task->Policy();
        if (arguments.size() == (policy.HasArgument ? 2 : 1) && HasRegistration(policy, arguments[0]))
            return Request{task, {arguments[0], arguments.value(1)}};
    }
    return std::nullopt;
}

int TaskProgram::Run(const Request& request)
{
    const RunOutcome status = Perform(request);
    // What the rules leave unreported, such as a full disk or a server that hung up, still says why the run fell short.
    if ((status == Failed || status == PartiallySucceeded) && PrintedErrorCount() == 0)
        Core::Telemetry::PrintHeldBack();
    std::printf("%s: %s\n", qPrintable(request.Activation.RegistrationName), qPrintable(ToText(status)));
    std::fflush(stdout);
    return status == Failed || status == Cancelled ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace Orvinel::SolvaneApp::Tasks
