#include "core/notifications/TileUpdaterService.h"

#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"
#include "platform/launchers/PageLaunchers.h"

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

namespace {

/// The work's result; after a failure, which is reported, the empty one.
template <typename Work, typename Result = std::invoke_result_t<Work>>
Result Reporting(ExceptionCode code, Work work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, code);
        return Result();
    }
}

} // namespace

TileUpdaterService::TileUpdaterService(const QString& tileId)
    : m_updater(tileId)
{
}

std::optional<TileUpdaterService> TileUpdaterService::Create(const QString& tileId)
{
    if (!IsBlank(tileId) && !IsPagePinned(tileId))
        return std::nullopt;
    return Reporting(ExceptionCode::TIH004, [&] { return std::optional(TileUpdaterService(tileId.trimmed())); });
}

bool TileUpdaterService::IsPagePinned(const QString& tileId)
{
    return Reporting(ExceptionCode::TIH005, [&] { return PageLaunchers::Exists(tileId.trimmed()); });
}

bool TileUpdaterService::AreNotificationsEnabled() const
{
    return m_updater.IsEnabled();
}

} // namespace Orvinel::SolvaneApp::Core
