#pragma once

#include "app/Enums.h"
#include "platform/store/Store.h"

#include <optional>

namespace Orvinel::SolvaneApp::App {

/// Asks the web service how urgent the updates are, and then the user whether to install them. A mandatory update is
/// only announced, and gives `Yes`. Gives none when the window closed before the user answered.
QCoro::Task<std::optional<AppUpdateConsentResult>> RequestUserConsentAsync(Platform::PackageUpdates updates,
                                                                           bool force);

} // namespace Orvinel::SolvaneApp::App
