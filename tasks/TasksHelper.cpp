#include "tasks/TasksHelper.h"

#include "core/telemetry/Telemetry.h"
#include "platform/background/AgentAccess.h"

namespace Orvinel::SolvaneApp::Tasks {

using namespace Core;

QCoro::Task<bool> TasksHelper::HasAccessAsync()
{
    static bool isReported = false;

    try {
        co_return co_await Platform::AgentAccess::RequestAsync();
    } catch (const std::exception& error) {
        if (!std::exchange(isReported, true))
            Telemetry::TrackException(error, ExceptionCode::THP001);
        co_return false;
    }
}

} // namespace Orvinel::SolvaneApp::Tasks
