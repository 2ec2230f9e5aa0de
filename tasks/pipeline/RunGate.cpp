#include "tasks/pipeline/RunGate.h"

#include "platform/base/Text.h"
#include "platform/system/Clock.h"
#include "tasks/schedulers/Delta.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

/// A run that began this long ago and never ended has died.
constexpr double LongestRunInMinutes = 15;

bool IsUserComingBack(const RunRequest& activation)
{
    return activation.RegistrationName.contains("UserPresent", Qt::CaseInsensitive)
        || activation.RegistrationName.contains("SessionConnected", Qt::CaseInsensitive);
}

} // namespace

bool IsAllowedToRun(const TaskPolicy& policy, const TaskRecord& record, const RunRequest& activation)
{
    const double minutes = MinutesBetween(record.LastRun, Platform::Clock::Now());

    // A last run in the future means that the clock has been corrected since. It counts as long ago.
    if (policy.IsAlwaysRun || minutes < 0)
        return true;
    if (record.LastRunEndReason == ToText(RunOutcome::Running) && minutes < LongestRunInMinutes)
        return false;
    if (!activation.IsCompanionRun() && !record.IsLastRunSucceeded)
        return true;
    if (policy.IsAlwaysRunWhenUserPresent && IsUserComingBack(activation))
        return true;
    return minutes >= policy.MinimalDelayInMinutesBetweenRuns;
}

} // namespace Orvinel::SolvaneApp::Tasks
