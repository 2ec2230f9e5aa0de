#pragma once

#include "core/health/HealthEngine.h"
#include "core/support/Feedback.h"

/// The checks behind the health engine's rules. A rule that nothing in use depends on is `NotApplicable`.
/// Failures are left to the engine.
namespace Orvinel::SolvaneApp::Tasks::HealthActions {

/// Whether background tasks may run. `repair` registers them all anew.
QCoro::Task<Core::HealthCheckResult> ValidateBackgroundTasksAsync(bool repair);

/// Whether the auto-save folders and the albums can be opened. A lost default auto-save folder is made again.
QCoro::Task<Core::HealthCheckResult> ValidateFileSystemAccessAsync();

Core::HealthCheckResult ValidateBatterySaver();

/// Whether the network may be used, and whether each daily source in use answers. `force` checks even with none in use.
QCoro::Task<Core::HealthCheckResult> ValidateNetworkConnectionAsync(bool force);

/// What the schedulers say, for a support ticket.
Core::DiagnosticData GetSchedulersDiagnosticData();

} // namespace Orvinel::SolvaneApp::Tasks::HealthActions
