#include "tasks/pipeline/TaskRecord.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/system/Clock.h"
#include "tasks/schedulers/Delta.h"

namespace Orvinel::SolvaneApp::Tasks {

using namespace Platform;

/// The record keeps the task's name under the key that older versions wrote.
constexpr char TaskNameKey[] = "EntryPoint";

QDateTime TaskRecord::NeverDate()
{
    return QDate(1970, 1, 1).startOfDay();
}

std::optional<TaskRecord> TaskRecord::FromStored(const SettingRecord& value)
{
    const auto read = [&]<typename Value>(const char* key, Value& field) {
        if (const SettingValue* stored = value.Find(key))
            field = stored->As<Value>();
    };
    const auto readDate = [&](const char* key, QDateTime& field) {
        if (const SettingValue* stored = value.Find(key))
            field = stored->TryAs<QDateTime>().value_or(QDate(1, 1, 1).startOfDay(Qt::UTC));
    };

    try {
        TaskRecord record{value.Get("Name").As<QString>(), value.Get(TaskNameKey).As<QString>()};
        readDate("LastRegister", record.LastRegister);
        readDate("LastUnregister", record.LastUnregister);
        readDate("LastRun", record.LastRun);
        read("LastRunSucceeded", record.IsLastRunSucceeded);
        record.LastRunEndReason = value.Get("LastRunEndReason").TryAs<QString>().value_or(QString());
        read("LastRunDuration", record.LastRunDuration);
        read("Periodicity", record.Periodicity);
        return record;
    } catch (const WrongType&) {
        return std::nullopt;
    }
}

SettingRecord TaskRecord::ToStored() const
{
    return {
        {"Name", Name},
        {TaskNameKey, TaskName},
        {"LastRegister", LastRegister},
        {"LastUnregister", LastUnregister},
        {"LastRun", LastRun},
        {"LastRunSucceeded", IsLastRunSucceeded},
        {"LastRunEndReason", LastRunEndReason},
        {"LastRunDuration", LastRunDuration},
        {"Periodicity", Periodicity},
    };
}

bool TaskRecord::IsRegistered() const
{
    return TaskRegistrations::IsRegistered(Name);
}

void TaskRecord::Register(Trigger trigger, Conditions conditions)
{
    Unregister();
    TaskRegistrations::Register({Name, TaskName, trigger, conditions});
    Periodicity = static_cast<int32_t>(trigger.Period.count());
    LastRegister = Clock::Now();
}

void TaskRecord::Unregister()
{
    if (TaskRegistrations::Unregister(Name)) {
        Periodicity = 0;
        LastUnregister = Clock::Now();
    }
}

void TaskRecord::RegisterCompanion(Trigger::Kind trigger, Conditions conditions) const
{
    if (const QString name = CompanionName(Name, trigger); !TaskRegistrations::IsRegistered(name))
        TaskRegistrations::Register({name, TaskName, {trigger}, conditions});
}

void TaskRecord::UnregisterCompanion(Trigger::Kind trigger) const
{
    TaskRegistrations::Unregister(CompanionName(Name, trigger));
}

bool TaskRecord::IsUpdateRequired(double delayInMinutes, bool force) const
{
    constexpr double ToleranceInMinutes = 5;

    if (delayInMinutes == Never)
        return false;
    if (force || !IsRegistered())
        return true;

    const double expected = MinutesBetween(Clock::Now(), std::max(LastRun, LastRegister)) + Periodicity;
    const double target = delayInMinutes + 1;
    return target < expected || target >= expected + ToleranceInMinutes;
}

QString CompanionName(const QString& taskName, TaskRecord::Trigger::Kind trigger)
{
    return Format("{0}_{1}", taskName, trigger);
}

} // namespace Orvinel::SolvaneApp::Tasks
