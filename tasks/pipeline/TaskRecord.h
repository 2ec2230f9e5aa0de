#pragma once

#include "platform/background/TaskRegistrations.h"
#include "platform/settings/SettingValue.h"

#include <optional>

namespace Orvinel::SolvaneApp::Tasks {

/// One task's run record, and its registrations: a main one under the task's name, and a companion for each system
/// trigger, named `<task>_<trigger>`.
struct TaskRecord {
    using Trigger = Platform::RunTrigger;
    using Conditions = Platform::RunConditions;

    /// The "never" of the three dates.
    static QDateTime NeverDate();

    /// None when the value is not a record: it has no name or entry point, or a flag or a number of the wrong type.
    static std::optional<TaskRecord> FromStored(const Platform::SettingRecord& value);
    Platform::SettingRecord ToStored() const;

    /// Whether the main registration exists.
    bool IsRegistered() const;
    /// Makes the main registration anew, and notes its date and period.
    void Register(Trigger trigger, Conditions conditions = {});
    void Unregister();

    /// Leaves a companion that exists as it is.
    void RegisterCompanion(Trigger::Kind trigger, Conditions conditions) const;
    void UnregisterCompanion(Trigger::Kind trigger) const;

    /// Whether the main registration must be renewed for the task to run in about that many minutes.
    bool IsUpdateRequired(double delayInMinutes, bool force) const;

    bool operator==(const TaskRecord&) const = default;

    QString Name;
    QString TaskName;
    QDateTime LastRegister = NeverDate();
    QDateTime LastUnregister = NeverDate();
    /// The start of the last run, and its end once it has ended.
    QDateTime LastRun = NeverDate();
    bool IsLastRunSucceeded = false;
    /// The name of a `RunOutcome`; empty before the first run.
    QString LastRunEndReason;
    /// In seconds.
    double LastRunDuration = 0;
    /// The minutes of the main registration's time trigger; 0 without one.
    int32_t Periodicity = 0;
};

QString CompanionName(const QString& taskName, TaskRecord::Trigger::Kind trigger);

} // namespace Orvinel::SolvaneApp::Tasks
