#include "tasks/UpdateCheckTask.h"

#include "core/health/HealthEngine.h"
#include "core/telemetry/Telemetry.h"
#include "core/updates/UpdatesHelper.h"
#include "data/settings/Settings.h"
#include "imaging/notifications/NotificationHelper.h"
#include "platform/system/Clock.h"
#include "tasks/pipeline/Task.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

/// Stored with each registration and typed on the command line of solvane-task, so it keeps its first name.
constexpr char RegistrationName[] = "CheckUpdatesBackgroundTask";

using namespace Core;
using namespace Data;
using namespace Imaging;

QCoro::Task<> CheckUpdatesAsync()
{
    if (Platform::Clock::Now() <= Settings::GeneralSettings().DismissUpdateCheckTo())
        co_return;
    const auto update = co_await UpdatesHelper::CheckUpdatesAvailabilityAsync();
    if (update && !update->IsSilent)
        NotificationHelper::AnnounceUpdates(update->IsMandatory);
}

class CheckUpdates : public Task {
public:
    CheckUpdates()
        : Task({
              .Name = RegistrationName,
              .SettingsKey = TasksSettings::BackgroundTaskCheckUpdates,
              .MinimalDelayInMinutesBetweenRuns = 24 * 60,
              .Conditions = {.InternetAvailable = true, .UserPresent = true},
          })
    {
    }

    QCoro::Task<RunOutcome> ExecuteAsync(RunRequest) const override
    {
        try {
            co_await CheckUpdatesAsync();
            co_await UpdateCheckTask::CheckIssuesAsync();
            co_return RunOutcome::Succeeded;
        } catch (const std::exception& error) {
            Telemetry::TrackException(error, ExceptionCode::UBT001);
            co_return RunOutcome::Failed;
        }
    }

    QCoro::Task<> UpdateNextRunAsync(bool) const override
    {
        return RegisterOnceAsync(Platform::RunTrigger::Every(std::chrono::days(3)));
    }
};

} // namespace

const Task& UpdateCheckTask::Instance()
{
    static const CheckUpdates task;
    return task;
}

QCoro::Task<> UpdateCheckTask::CheckIssuesAsync()
{
    const HealthReport report = co_await HealthEngine::CheckIssuesAsync();
    if (!HealthEngine::HasIssues()) {
        if (report.Get(HealthRule::NetworkConnection) == HealthState::Warning)
            NotificationHelper::AnnounceLimitedConnection();
        co_return;
    }

    NotificationHelper::AnnounceIssues();
}

} // namespace Orvinel::SolvaneApp::Tasks
