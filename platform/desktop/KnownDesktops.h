#pragma once

#include "platform/desktop/DesktopEnvironment.h"

#include <memory>

/// The desktops that Solvane can set pictures on: a row for each, in KnownDesktops.cpp, naming its class.
namespace Orvinel::SolvaneApp::Platform::KnownDesktops {

/// The one that this process runs in, or null when that is not supported.
std::unique_ptr<DesktopEnvironment> Detect();

} // namespace Orvinel::SolvaneApp::Platform::KnownDesktops
