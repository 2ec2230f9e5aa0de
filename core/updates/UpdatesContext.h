#pragma once

#include "core/Enums.h"
#include "platform/store/Store.h"

#include <optional>

/// The store's updates. An operation that cannot be started is reported and gives none; the failure of one that is
/// running is the caller's to handle.
namespace Orvinel::SolvaneApp::Core::UpdatesContext {

bool IsSupported();

QCoro::Task<std::optional<Platform::PackageUpdates>> GetAppUpdatesAsync(Platform::Store::Catalogue catalogue);

QCoro::Task<std::optional<Platform::UpdateResult>>
DownloadAndInstallAppUpdatesAsync(Platform::PackageUpdates updates, Platform::Store::ProgressHandler onProgress);

/// Reports the failure, unless it is one that a store has every day.
void TrackExceptionIfNeeded(const std::exception& error, ExceptionCode code);

} // namespace Orvinel::SolvaneApp::Core::UpdatesContext
