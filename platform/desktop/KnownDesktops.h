#pragma once

#include "platform/desktop/DesktopEnvironment.h"

#include <memory>
#include <vector>

/// The desktops that Solvane can set pictures on: a row for each, in KnownDesktops.cpp, naming its class.
namespace Orvinel::SolvaneApp::Platform::KnownDesktops {

/// The one that this process runs in, or null when that is not supported.
std::unique_ptr<DesktopEnvironment> Detect();

/// One of each desktop that Detect() can give, for what every desktop must have, such as its notice's text.
std::vector<std::unique_ptr<DesktopEnvironment>> All();

} // namespace Orvinel::SolvaneApp::Platform::KnownDesktops
