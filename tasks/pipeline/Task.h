#pragma once

#include "tasks/Enums.h"
#include "tasks/pipeline/TaskRecord.h"

#include <QCoroTask>

#include <functional>
#include <vector>

namespace Orvinel::SolvaneApp::Tasks {

/// The least time between two runs of a task that changes pictures, and so the shortest period that it asks for.
inline constexpr int MinimalPeriodInMinutes = 15;

/// What started a run.
struct RunRequest {
    QString RegistrationName;
    /// That of the notification's button.
    QString Argument;

    /// Whether it came through a companion registration.
    bool IsCompanionRun() const { return RegistrationName.contains('_'); }
};

/// How a task differs from the others, apart from its work.
struct TaskPolicy {
    QString Name;
    /// The key of its run record.
    QString SettingsKey;
    bool IsRequiredDataMigration = false;
    /// The gate lets every run through.
    bool IsAlwaysRun = false;
    /// A login or an unlock need not wait for the minimal delay.
    bool IsAlwaysRunWhenUserPresent = false;
    int MinimalDelayInMinutesBetweenRuns = 0;
    /// Whether a run needs an argument.
    bool HasArgument = false;
    /// The system triggers that start it besides its main registration.
    std::vector<Platform::RunTrigger::Kind> Companions;
    /// Of all its registrations.
    Platform::RunConditions Conditions;
};

/// A kind of background work. It holds no state: the record and the registrations are read from the store each time,
/// since the window and other runs change them too. `TaskRun` takes it through one run.
class Task {
public:
    virtual ~Task() = default;

    const TaskPolicy& Policy() const { return m_policy; }
    QString TaskName() const;

    /// The task's work.
    virtual QCoro::Task<RunOutcome> ExecuteAsync(RunRequest activation) const = 0;

    /// Registers the task for its next run. `force` renews a time trigger that is still right.
    virtual QCoro::Task<> UpdateNextRunAsync(bool force) const;

    /// The same, with a failure reported instead of thrown.
    QCoro::Task<> InitializeAsync(bool force = false) const;

    /// The stored run record, or a fresh one when there is none or it is unfit.
    TaskRecord TaskSettings() const;

    /// Reads, changes and stores the record in one transaction, along with the registrations that the change makes.
    void ChangeTaskSettings(const std::function<void(TaskRecord&)>& change) const;

protected:
    explicit Task(TaskPolicy policy);

    /// For a task whose trigger never changes: makes the main registration unless it exists.
    QCoro::Task<> RegisterOnceAsync(Platform::RunTrigger trigger) const;

    /// For a task that follows a scheduler: registers the companions, and a time trigger for the next due moment.
    /// A task that is not required loses them all.
    QCoro::Task<> ScheduleAsync(bool isRequired, std::function<double()> deltaOfNextSync, bool force) const;

private:
    TaskPolicy m_policy;
};

} // namespace Orvinel::SolvaneApp::Tasks
