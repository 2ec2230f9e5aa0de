#pragma once

#include "core/support/DiagnosticSnapshot.h"

namespace Orvinel::SolvaneApp::Core {

/// The machine, its languages, power and network, and what it lets Solvane do in the background.
DiagnosticSection GetDeviceState();

} // namespace Orvinel::SolvaneApp::Core
