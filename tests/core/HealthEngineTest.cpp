/*
 * Drives HealthEngine through its static hooks and records the changes it announces. The fixture
 * collects rule changes and the overall result in one list, so the tests can check how they
 * interleave as well as what they say. One test holds two rules open to control the order in which
 * they finish, and the other lets a rule throw.
 */
#include "core/health/HealthEngine.h"

#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using enum HealthState;

struct HealthEngineTest : testing::Test {
    TelemetryRecorder& telemetry = TelemetryRecorder::Install();
    QStringList heard;
    // Each entry is the rule and its state, with one plus sign per sub-state, as in
    // "NetworkConnection Warning+". Both subscriptions are declared after the list they append to,
    // so they are destroyed before it.
    Subscription rules = HealthEngine::RuleHealthStateChange.Subscribe([this](const auto& change) {
        heard.append(Format("{0} {1}", change.Rule, change.State) + QString(change.SubStates.Count(), '+'));
    });
    Subscription results =
        HealthEngine::AppHealthChange.Subscribe([this](const auto& change) { heard.append(ToText(change.HasIssues)); });
};

TEST_F(HealthEngineTest, RulesRunAtTheSameTimeAndEndInTheirOwnOrder)
{
    const Completion<HealthCheckResult> tasks;
    const Completion<HealthCheckResult> network;
    const HealthSubStates sources{{"SourceItem_Bing", Good}};
    HealthEngine::ValidateBackgroundTasksAction = [&](bool force) {
        EXPECT_TRUE(force);
        return tasks.WaitAsync();
    };
    // Although the check is forced, this rule is asked without force, unlike the background tasks.
    HealthEngine::ValidateNetworkConnectionAction = [&](bool force) {
        EXPECT_FALSE(force);
        return network.WaitAsync();
    };
    HealthEngine::ValidateBatterySaverAction = [&] { return HealthCheckResult{NotApplicable, sources}; };

    auto check = HealthEngine::CheckIssuesAsync({.force = true});
    // The network finishes first although its rule started last, so its result must be heard
    // first. The report below still lists the rules in their fixed order.
    network.Complete({Warning, sources});
    tasks.Complete({Bad, sources});

    EXPECT_EQ(WaitFor(std::move(check)),
              (HealthReport{{HealthRule::BackgroundTasks, Bad},
                            {HealthRule::BatterySaver, NotApplicable},
                            {HealthRule::FileSystemAccess, Unknown},
                            {HealthRule::NetworkConnection, Warning}}));
    // Sub-states are announced for the warning but not for Bad or NotApplicable, although all
    // three hooks return the same ones. FileSystemAccess has no hook here and ends as Unknown.
    EXPECT_EQ(heard,
              (QStringList{"BackgroundTasks Pending", "FileSystemAccess Pending", "BackgroundTasks InProgress",
                           "BatterySaver InProgress", "BatterySaver NotApplicable", "FileSystemAccess InProgress",
                           "FileSystemAccess Unknown", "NetworkConnection InProgress", "NetworkConnection Warning+",
                           "BackgroundTasks Bad", "True"}));
    EXPECT_TRUE(HealthEngine::HasIssues());
    EXPECT_EQ(telemetry.LastEvent("HealthCheck.Result").Get("HasIssues"), "True");

    // Without this hook the Bad result is gone and the network warning is the worst that remains.
    HealthEngine::ValidateBackgroundTasksAction = nullptr;
    WaitFor(HealthEngine::CheckIssuesAsync());
    EXPECT_FALSE(HealthEngine::HasIssues()) << "a warning is no issue";
}

TEST_F(HealthEngineTest, AFailingRuleIsReportedAndUnknown)
{
    HealthEngine::ValidateBatterySaverAction = []() -> HealthCheckResult { throw Exception("no power service"); };

    EXPECT_EQ(WaitFor(HealthEngine::CheckIssuesAsync()).Get(HealthRule::BatterySaver), Unknown);
    // The failing rule announces no final state. Its Unknown shows only in the report and the
    // telemetry, and the check still runs to its overall result.
    EXPECT_EQ(heard.filter("BatterySaver"), QStringList{"BatterySaver InProgress"});
    EXPECT_EQ(heard.last(), "False");
    EXPECT_EQ(telemetry.LastError("HEG001").Get("Rule"), "BatterySaver");
    EXPECT_EQ(telemetry.LastEvent("HealthCheck.Rule.BatterySaver").Get("Result"), "Unknown");
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
