#include "tasks/pipeline/ABackgroundTask.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/system/Clock.h"
#include "tasks/schedulers/Delta.h"

namespace Orvinel::SolvaneApp::Tasks {

using namespace Platform;

QDateTime ABackgroundTask::MinDateTimeOffset()
{
    return QDate(1970, 1, 1).startOfDay();
}

std::optional<ABackgroundTask> ABackgroundTask::LoadFromLocalSettings(const CompositeValue& value)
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
        ABackgroundTask record{value.Get("Name").As<QString>(), value.Get("EntryPoint").As<QString>()};
        readDate("LastRegister", record.LastRegister);
        readDate("LastUnregister", record.LastUnregister);
        readDate("LastRun", record.LastRun);
        read("LastRunSucceeded", record.IsLastRunSucceeded);
        record.LastRunEndReason = value.Get("LastRunEndReason").TryAs<QString>().value_or(QString());
        read("LastRunDuration", record.LastRunDuration);
        read("Periodicity", record.Periodicity);
        return record;
    } catch (const InvalidCastException&) {
        return std::nullopt;
    }
}

CompositeValue ABackgroundTask::ToLocalSettings() const
{
    return {
        {"Name", Name},
        {"EntryPoint", EntryPoint},
        {"LastRegister", LastRegister},
        {"LastUnregister", LastUnregister},
        {"LastRun", LastRun},
        {"LastRunSucceeded", IsLastRunSucceeded},
        {"LastRunEndReason", LastRunEndReason},
        {"LastRunDuration", LastRunDuration},
        {"Periodicity", Periodicity},
    };
}

bool ABackgroundTask::IsRegistred() const
{
    return BackgroundTasks::IsRegistered(Name);
}

void ABackgroundTask::Register(Trigger trigger, Conditions conditions)
{
    Unregister();
    BackgroundTasks::Register({Name, EntryPoint, trigger, conditions});
    Periodicity = static_cast<int32_t>(trigger.Period.count());
    LastRegister = Clock::Now();
}

void ABackgroundTask::Unregister()
{
    if (BackgroundTasks::Unregister(Name)) {
        Periodicity = 0;
        LastUnregister = Clock::Now();
    }
}

void ABackgroundTask::RegisterWithTrigger(Trigger::Kind trigger, Conditions conditions) const
{
    if (const QString name = CompanionName(Name, trigger); !BackgroundTasks::IsRegistered(name))
        BackgroundTasks::Register({name, EntryPoint, {trigger}, conditions});
}

void ABackgroundTask::UnregisterWithTrigger(Trigger::Kind trigger) const
{
    BackgroundTasks::Unregister(CompanionName(Name, trigger));
}

bool ABackgroundTask::IsUpdateRequired(double delayInMinutes, bool force) const
{
    constexpr double ToleranceInMinutes = 5;

    if (delayInMinutes == Never)
        return false;
    if (force || !IsRegistred())
        return true;

    const double expected = MinutesBetween(Clock::Now(), std::max(LastRun, LastRegister)) + Periodicity;
    const double target = delayInMinutes + 1;
    return target < expected || target >= expected + ToleranceInMinutes;
}

QString CompanionName(const QString& taskName, ABackgroundTask::Trigger::Kind trigger)
{
    return Format("{0}_{1}", taskName, trigger);
}

} // namespace Orvinel::SolvaneApp::Tasks
