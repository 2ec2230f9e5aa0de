#pragma once

#include "core/Enums.h"

#include <QString>

namespace Orvinel::SolvaneApp::Tasks::Startup {

/// Gives the core its health checks and the schedulers' diagnostics. Later calls do nothing.
void Initialize();

/// How the window and the task host both begin: settles the privacy mode and hands it to telemetry, starts telemetry,
/// and starts the data, imaging and tasks layers.
void InitializeProcess(Core::TelemetrySource source, const QString& sourceName = {});

} // namespace Orvinel::SolvaneApp::Tasks::Startup
