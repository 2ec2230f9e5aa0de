/*
 * Passes update calls to the current store and tells an operation that could not start, which
 * gives nothing, from one that failed while running, whose exception reaches the caller.
 */
#include "core/updates/UpdatesContext.h"

#include "core/telemetry/Telemetry.h"

namespace Orvinel::SolvaneApp::Core::UpdatesContext {

using namespace Platform;

namespace {

bool IsWorthReporting(const std::exception& error)
{
    // Exceptions of other types count as worth reporting; a store failure does unless it is
    // expected.
    const auto* failure = dynamic_cast<const StoreException*>(&error);
    return !failure || !failure->IsExpected();
}

template <typename Result>
QCoro::Task<std::optional<Result>> IfStartedAsync(QCoro::Task<Result> operation, ExceptionCode code)
{
    try {
        // Awaited inside the `try`, as the exception comes out of the await. Only a failed start
        // is caught; it gives nothing even when it is not worth reporting.
        co_return co_await operation;
    } catch (const StoreStartException& error) {
        TrackExceptionIfNeeded(error, code);
        co_return std::nullopt;
    }
}

} // namespace

bool IsSupported()
{
    return Store::Current().CanUpdate();
}

QCoro::Task<std::optional<PackageUpdates>> GetAppUpdatesAsync(Store::Catalogue catalogue)
{
    return IfStartedAsync(Store::Current().GetUpdatesAsync(catalogue), ExceptionCode::UPD001);
}

QCoro::Task<std::optional<UpdateResult>> DownloadAndInstallAppUpdatesAsync(PackageUpdates updates,
                                                                           Store::ProgressHandler onProgress)
{
    return IfStartedAsync(Store::Current().InstallUpdatesAsync(std::move(updates), std::move(onProgress)),
                          ExceptionCode::UPD003);
}

void TrackExceptionIfNeeded(const std::exception& error, ExceptionCode code)
{
    if (IsWorthReporting(error))
        Telemetry::TrackException(error, code);
}

} // namespace Orvinel::SolvaneApp::Core::UpdatesContext
