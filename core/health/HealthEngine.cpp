/*
 * Runs the health rules and publishes their states. CheckIssuesAsync starts one task per rule;
 * each asks its hook, raises the rule's progress and result, and returns a state even when the
 * hook throws. Once all have ended, the summary is kept in hasIssues, raised as an event and
 * reported.
 */
#include "core/health/HealthEngine.h"

#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Core::HealthEngine {
namespace {

// Written by CheckIssuesAsync alone; when checks overlap, the last to end wins.
bool hasIssues = false;

QCoro::Task<HealthCheckResult> AskHookAsync(HealthRule rule, HealthCheckOptions options)
{
    if (rule == HealthRule::BackgroundTasks && ValidateBackgroundTasksAction)
        co_return {(co_await ValidateBackgroundTasksAction(options.force)).State};
    if (rule == HealthRule::BatterySaver && ValidateBatterySaverAction)
        co_return {ValidateBatterySaverAction().State};
    if (rule == HealthRule::FileSystemAccess && ValidateFileSystemAccessAction)
        co_return {(co_await ValidateFileSystemAccessAction()).State};
    if (rule == HealthRule::NetworkConnection && ValidateNetworkConnectionAction)
        co_return co_await ValidateNetworkConnectionAction(options.forceNetworkAvailability);
    co_return {};
}

QCoro::Task<HealthState> TryValidateRuleAsync(HealthRule rule, HealthCheckOptions options)
{
    // Stays Unknown when the hook throws, so one failing rule does not stop the others.
    HealthState state = HealthState::Unknown;
    try {
        RuleHealthStateChange.Raise({rule, HealthState::InProgress});
        const HealthCheckResult result = co_await AskHookAsync(rule, options);
        RuleHealthStateChange.Raise({rule, result.State, result.SubStates});
        state = result.State;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::HEG001, {{"Rule", ToText(rule)}});
    }
    Telemetry::TrackEvent(Format("HealthCheck.Rule.{0}", rule), {{"Result", ToText(state)}});
    co_return state;
}

} // namespace

bool HasIssues()
{
    return hasIssues;
}

QCoro::Task<HealthReport> CheckIssuesAsync(HealthCheckOptions options)
{
    using enum HealthRule;
    for (const HealthRule rule : {BackgroundTasks, FileSystemAccess})
        RuleHealthStateChange.Raise({rule, HealthState::Pending});

    std::vector<std::pair<HealthRule, QCoro::Task<HealthState>>> checks;
    // A QCoro task runs as soon as it is created, so all rules are under way before the first is
    // awaited below.
    for (const HealthRule rule : {BackgroundTasks, BatterySaver, FileSystemAccess, NetworkConnection})
        checks.emplace_back(rule, TryValidateRuleAsync(rule, options));

    HealthReport report;
    for (auto& [rule, check] : checks)
        report.Set(rule, co_await check);

    // Unknown is no issue, so a rule without a hook does not raise the alarm.
    const bool isBad = std::ranges::any_of(report, [](const auto& entry) { return entry.second == HealthState::Bad; });
    // Set before the event, so that a handler calling HasIssues gets the new value.
    hasIssues = isBad;
    AppHealthChange.Raise({isBad});
    Telemetry::TrackEvent("HealthCheck.Result", {{"HasIssues", ToText(isBad)}});
    co_return report;
}

} // namespace Orvinel::SolvaneApp::Core::HealthEngine
