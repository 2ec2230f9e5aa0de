#include "tasks/pipeline/BackgroundTaskBase.h"

#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "platform/settings/Database.h"
#include "platform/system/Clock.h"
#include "tasks/TasksHelper.h"
#include "tasks/schedulers/Delta.h"

#include <cmath>

namespace Orvinel::SolvaneApp::Tasks {

using namespace Core;
using namespace Data;
using namespace Platform;

BackgroundTaskBase::BackgroundTaskBase(TaskPolicy policy)
    : m_policy(std::move(policy))
{
}

QString BackgroundTaskBase::EntryPoint() const
{
    return "Orvinel.SolvaneApp.Tasks." + m_policy.Name;
}

QCoro::Task<> BackgroundTaskBase::UpdateNextRunAsync(bool) const
{
    co_return;
}

QCoro::Task<> BackgroundTaskBase::InitializeAsync(bool force) const
{
    try {
        co_await UpdateNextRunAsync(force);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, force ? ExceptionCode::BTB008 : ExceptionCode::BTB007);
    }
}

TaskRecord BackgroundTaskBase::TaskSettings() const
{
    const TaskRecord fresh{m_policy.Name, EntryPoint()};
    try {
        const auto stored = Settings::TasksSettingsContainer().RunRecord(m_policy.SettingsKey);
        const auto record = stored ? TaskRecord::LoadFromLocalSettings(*stored) : std::nullopt;
        return record && record->Name == fresh.Name && record->EntryPoint == fresh.EntryPoint ? *record : fresh;
    } catch (const WrongType&) {
        return fresh;
    }
}

void BackgroundTaskBase::ChangeTaskSettings(const std::function<void(TaskRecord&)>& change) const
{
    Transaction transaction;
    const TaskRecord before = TaskSettings();
    TaskRecord record = before;
    change(record);
    if (record != before)
        Settings::TasksSettingsContainer().SetRunRecord(m_policy.SettingsKey, record.ToLocalSettings());
    transaction.Commit();
}

QCoro::Task<> BackgroundTaskBase::RegisterOnceAsync(BackgroundTrigger trigger) const
{
    if (TaskSettings().IsRegistered() || !co_await TasksHelper::HasAccessAsync())
        co_return;
    ChangeTaskSettings([&](TaskRecord& record) { record.Register(trigger, m_policy.Conditions); });
}

QCoro::Task<> BackgroundTaskBase::ScheduleAsync(bool isRequired, std::function<double()> deltaOfNextSync,
                                                bool force) const
{
    if (!isRequired) {
        ChangeTaskSettings([&](TaskRecord& record) {
            for (const auto trigger : m_policy.Companions)
                record.UnregisterWithTrigger(trigger);
            record.Unregister();
        });
        co_return;
    }
    if (!co_await TasksHelper::HasAccessAsync())
        co_return;

    ChangeTaskSettings([&](TaskRecord& record) {
        for (const auto trigger : m_policy.Companions)
            record.RegisterWithTrigger(trigger, m_policy.Conditions);

        const double delta = deltaOfNextSync();
        if (delta == Never) {
            record.Unregister();
            return;
        }
        const double minutes = std::clamp<double>(std::nearbyint(delta), MinimalPeriodInMinutes, INT32_MAX);
        if (record.IsUpdateRequired(minutes, force))
            record.Register(BackgroundTrigger::Every(std::chrono::minutes(std::lround(minutes))), m_policy.Conditions);

        // The period is only about right. A run that came a moment early would find nothing due, and the next one
        // could not come before the minimal delay is over.
        BackgroundTasks::HoldUntil(m_policy.Name, Clock::Now().addMSecs(std::llround(delta * 60'000)));
    });
}

} // namespace Orvinel::SolvaneApp::Tasks
