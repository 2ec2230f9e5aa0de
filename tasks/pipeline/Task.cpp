#include "tasks/pipeline/Task.h"

#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "platform/settings/Transaction.h"
#include "platform/system/Clock.h"
#include "tasks/TasksHelper.h"
#include "tasks/schedulers/Delta.h"

#include <cmath>

namespace Orvinel::SolvaneApp::Tasks {

using namespace Core;
using namespace Data;
using namespace Platform;

Task::Task(TaskPolicy policy)
    : m_policy(std::move(policy))
{
}

QString Task::TaskName() const
{
    return "Orvinel.SolvaneApp.Tasks." + m_policy.Name;
}

QCoro::Task<> Task::UpdateNextRunAsync(bool) const
{
    co_return;
}

QCoro::Task<> Task::InitializeAsync(bool force) const
{
    try {
        co_await UpdateNextRunAsync(force);
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, force ? ExceptionCode::BTB008 : ExceptionCode::BTB007);
    }
}

TaskRecord Task::TaskSettings() const
{
    const TaskRecord fresh{m_policy.Name, TaskName()};
    try {
        const auto stored = Settings::TasksSettings().RunRecord(m_policy.SettingsKey);
        const auto record = stored ? TaskRecord::FromStored(*stored) : std::nullopt;
        return record && record->Name == fresh.Name && record->TaskName == fresh.TaskName ? *record : fresh;
    } catch (const WrongType&) {
        return fresh;
    }
}

void Task::ChangeTaskSettings(const std::function<void(TaskRecord&)>& change) const
{
    Transaction transaction;
    const TaskRecord before = TaskSettings();
    TaskRecord record = before;
    change(record);
    if (record != before)
        Settings::TasksSettings().SetRunRecord(m_policy.SettingsKey, record.ToStored());
    transaction.Commit();
}

QCoro::Task<> Task::RegisterOnceAsync(RunTrigger trigger) const
{
    if (TaskSettings().IsRegistered() || !co_await TasksHelper::HasAccessAsync())
        co_return;
    ChangeTaskSettings([&](TaskRecord& record) { record.Register(trigger, m_policy.Conditions); });
}

QCoro::Task<> Task::ScheduleAsync(bool isRequired, std::function<double()> deltaOfNextSync, bool force) const
{
    if (!isRequired) {
        ChangeTaskSettings([&](TaskRecord& record) {
            for (const auto trigger : m_policy.Companions)
                record.UnregisterCompanion(trigger);
            record.Unregister();
        });
        co_return;
    }
    if (!co_await TasksHelper::HasAccessAsync())
        co_return;

    ChangeTaskSettings([&](TaskRecord& record) {
        for (const auto trigger : m_policy.Companions)
            record.RegisterCompanion(trigger, m_policy.Conditions);

        const double delta = deltaOfNextSync();
        if (delta == Never) {
            record.Unregister();
            return;
        }
        const double minutes = std::clamp<double>(std::nearbyint(delta), MinimalPeriodInMinutes, INT32_MAX);
        if (record.IsUpdateRequired(minutes, force))
            record.Register(RunTrigger::Every(std::chrono::minutes(std::lround(minutes))), m_policy.Conditions);

        // The period is only about right. A run that came a moment early would find nothing due, and the next one
        // could not come before the minimal delay is over.
        TaskRegistrations::HoldUntil(m_policy.Name, Clock::Now().addMSecs(std::llround(delta * 60'000)));
    });
}

} // namespace Orvinel::SolvaneApp::Tasks
