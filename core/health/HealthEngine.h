#pragma once

#include "core/Enums.h"
#include "platform/base/Event.h"
#include "platform/base/OrderedMap.h"

#include <QCoroTask>

namespace Orvinel::SolvaneApp::Core {

using HealthSubStates = OrderedMap<QString, HealthState>;
using HealthReport = OrderedMap<HealthRule, HealthState>;

struct HealthCheckResult {
    HealthState State = HealthState::Unknown;
    /// Only those of the network rule are passed on.
    HealthSubStates SubStates;
};

struct RuleHealthUpdate {
    HealthRule Rule = HealthRule::None;
    HealthState State = HealthState::Unknown;
    HealthSubStates SubStates;
};

struct AppHealthUpdate {
    bool HasIssues = false;
};

struct HealthCheckOptions {
    /// Registers the background tasks again.
    bool force = false;
    /// Checks the network even when no picture source needs it.
    bool forceNetworkAvailability = false;
};

/// Runs the rules that tell whether Solvane can do its work.
namespace HealthEngine {

// The tasks layer's start-up fills these. A rule without its hook, or whose hook fails, is `Unknown`.
inline std::function<QCoro::Task<HealthCheckResult>(bool force)> ValidateBackgroundTasksAction;
inline std::function<QCoro::Task<HealthCheckResult>()> ValidateFileSystemAccessAction;
inline std::function<HealthCheckResult()> ValidateBatterySaverAction;
inline std::function<QCoro::Task<HealthCheckResult>(bool force)> ValidateNetworkConnectionAction;

/// The progress and the result of each rule.
inline Event<RuleHealthUpdate> RuleHealthStateChange;
/// The end of every check, whether or not anything has changed.
inline Event<AppHealthUpdate> AppHealthChange;

/// Whether a rule was `Bad` in the last check that ended.
bool HasIssues();

/// Runs the four rules at the same time.
QCoro::Task<HealthReport> CheckIssuesAsync(HealthCheckOptions options = {});

} // namespace HealthEngine

} // namespace Orvinel::SolvaneApp::Core
