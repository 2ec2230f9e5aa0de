#include "tasks/TasksHelper.h"

#include "core/Device.h"
#include "core/telemetry/Telemetry.h"
#include "platform/background/BackgroundAccess.h"

namespace Orvinel::SolvaneApp::Tasks {

using namespace Core;

bool TasksHelper::IsXamlRenderingSupported()
{
    constexpr quint64 FirstFaultyBuild = 17692;
    constexpr quint64 MendedBuild = 17763;
    constexpr quint64 MendedRevision = 700;

    const quint64 build = Device::OSBuildNumber();
    if (build == MendedBuild)
        return Device::OSRevisionNumber() >= MendedRevision;
    return build < FirstFaultyBuild || build > MendedBuild;
}

QCoro::Task<bool> TasksHelper::HasAccessAsync()
{
    static bool isReported = false;

    try {
        co_return co_await Platform::BackgroundAccess::RequestAsync();
    } catch (const std::exception& error) {
        if (!std::exchange(isReported, true))
            Telemetry::TrackException(error, ExceptionCode::THP001);
        co_return false;
    }
}

} // namespace Orvinel::SolvaneApp::Tasks
