/*
 * Takes stored data from its version to the current one, with one process at work at a time.
 * `MigrateAsync` compares versions under the lock and hands older data to `RunAsync`, which
 * schedules the steps, runs them in turn on a settings draft and commits the draft with the new
 * version. Pending file changes are applied after that commit. A failed step gets one attempt at
 * recovery; if that does not succeed, the run ends in `FatalDataMigrationException` with the draft
 * uncommitted.
 */
#include "data/migration/DataMigrationEngine.h"

#include "core/telemetry/Telemetry.h"
#include "data/Enums.h"
#include "data/migration/PendingFileChanges.h"
#include "data/migration/ScheduledStep.h"
#include "platform/base/Text.h"
#include "platform/settings/SettingsChanged.h"
#include "platform/settings/SettingsDraft.h"
#include "platform/settings/StoredData.h"
#include "platform/storage/FileLock.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

// From 20 to 25, the order is the pre-steps of 21 and 24, the steps of 21, 22 and 23, and the
// post-steps of 21 and 25.
std::vector<ScheduledStep> Schedule(const std::vector<DataMigration>& versions, MigrationPath path)
{
    std::vector<const DataMigration*> selected;
    for (const DataMigration& version : versions) {
        // The stored version's own steps are already behind the data, so the lower bound is
        // excluded.
        if (version.AppVersion > path.FromVersion && version.AppVersion <= path.DesiredVersion)
            selected.push_back(&version);
    }
    std::ranges::sort(selected, {}, &DataMigration::AppVersion);

    std::vector<ScheduledStep> steps;
    for (const DataMigration* version : selected) {
        if (version->PreStep)
            steps.push_back({*version->PreStep, version->AppVersion});
    }
    for (const DataMigration* version : selected) {
        for (const MigrationStep& step : version->Steps)
            steps.push_back({step, version->AppVersion});
    }
    for (const DataMigration* version : selected) {
        if (version->PostStep)
            steps.push_back({*version->PostStep, version->AppVersion});
    }
    return steps;
}

/// The work's failure, if it has one.
QCoro::Task<std::optional<std::exception_ptr>> AttemptAsync(MigrationWork work, uint32_t fromVersion)
{
    try {
        co_await work(fromVersion);
        co_return std::nullopt;
    } catch (const std::exception&) {
        // QCoro would take a bare exception pointer for the failure of this coroutine.
        co_return std::optional(std::current_exception());
    }
}

void ReportStepFailure(const DataMigrationStepException& error, ExceptionCode code, MigrationRecoveryStatus recovery)
{
    Telemetry::TrackException(error, code, "DataMigration_Exceptions", {{"MigrationRecoveryState", ToText(recovery)}});
}

/// Whether the run may go on.
QCoro::Task<bool> SafeExecuteMigrationStepAsync(ScheduledStep scheduled, MigrationPath path)
{
    // The work gets the version at which the whole run began, not the one before its step.
    const auto failure = co_await AttemptAsync(scheduled.Step.Migrate, path.FromVersion);
    if (!failure)
        co_return true;

    // Made before the recovery, so that its logging data shows what the step left.
    const DataMigrationStepException error(*failure, &scheduled, path);
    // Stays so for a step without `Recover`, and then the run ends, since only Success lets it go
    // on.
    auto recovery = MigrationRecoveryStatus::NotImplemented;
    if (scheduled.Step.Recover) {
        const auto recoveryFailure = co_await AttemptAsync(*scheduled.Step.Recover, path.FromVersion);
        recovery = recoveryFailure ? MigrationRecoveryStatus::Failure : MigrationRecoveryStatus::Success;
        if (recoveryFailure) {
            ReportStepFailure({*recoveryFailure, &scheduled, path, /*isRecoveryStep*/ true}, ExceptionCode::DME002,
                              MigrationRecoveryStatus::RecoveryFailure);
        }
    }
    // The step's own failure is reported last, because its report says how the recovery ended.
    ReportStepFailure(error, ExceptionCode::DME001, recovery);
    co_return recovery == MigrationRecoveryStatus::Success;
}

void ReportDataMigrationStatus(DataMigrationStatus status, const ScheduledStep* step, MigrationPath path)
{
    Properties properties{
        {"Status", ToText(status)},
        {"FromVersion", ToText(path.FromVersion)},
        {"DesiredVersion", ToText(path.DesiredVersion)},
    };
    if (status == DataMigrationStatus::Failure) {
        properties.Set("FailedPath", Format("{0} to {1}", path.FromVersion, path.DesiredVersion));
        if (step)
            properties.Set("FailedStep", step->Step.Identifier.toString(QUuid::WithoutBraces));
    }
    Telemetry::TrackEvent("DataMigration", properties);
}

[[noreturn]] void ThrowFatalError(const ScheduledStep* step, MigrationPath path)
{
    ReportDataMigrationStatus(DataMigrationStatus::Failure, step, path);
    throw FatalDataMigrationException(path);
}

/// Several steps cannot be repeated, so they work on a draft that is stored only when all of them are through.
QCoro::Task<> RunAsync(std::vector<DataMigration> versions, MigrationPath path)
{
    // `current` points into this vector, so it must not change during the run.
    const std::vector<ScheduledStep> steps = Schedule(versions, path);
    const ScheduledStep* current = nullptr;
    // Kept open through the report of a failure too: reading a step's logging data may store defaults, which would
    // otherwise land among the old data.
    std::optional<SettingsDraft> draft;
    try {
        draft.emplace();
        for (const ScheduledStep& step : steps) {
            current = &step;
            if (!co_await SafeExecuteMigrationStepAsync(step, path))
                ThrowFatalError(current, path);
        }
        // A failure of the commit belongs to no step.
        current = nullptr;
        draft->Commit(path.DesiredVersion);
    } catch (const std::exception& error) {
        const auto report = [&](const std::exception_ptr& cause, const QString& scope) {
            Telemetry::TrackException(DataMigrationStepException(cause, current, path), ExceptionCode::DME004, scope,
                                      {});
        };
        // An exception that wraps another gives two reports, the second for the inner one.
        report(std::current_exception(), "MigrationRootState");
        if (const auto* ours = dynamic_cast<const Exception*>(&error); ours && ours->InnerException())
            report(ours->InnerException(), "MigrationRootState.Inner");
        ThrowFatalError(current, path);
    }
    ReportDataMigrationStatus(DataMigrationStatus::Success, nullptr, path);
}

} // namespace

QCoro::Task<> DataMigrationEngine::MigrateAsync(std::vector<DataMigration> versions)
{
    // Spares the lock when there is nothing to do. Changes are still pending at the current
    // version when a process ended between the commit and `ApplyAsync`.
    if (StoredData::Version() == CurrentVersion && !PendingFileChanges::Any())
        co_return;

    // Whoever held the lock may have done the work.
    const auto lock = co_await FileLock::AcquireAsync("data-migration");
    const uint32_t stored = StoredData::Version();
    if (stored > CurrentVersion) {
        StoredData::Clear();
        co_return;
    }

    // 0 marks a new installation, which gets the current number at once.
    if (stored == 0)
        StoredData::SetVersion(CurrentVersion);
    else if (stored < CurrentVersion)
        co_await RunAsync(std::move(versions), {stored, CurrentVersion});
    // A failed run has thrown before this line and applies nothing. Data that is already current
    // comes here for changes left pending.
    co_await PendingFileChanges::ApplyAsync();
    // `stored` still holds the version from before the run, so a new installation signals too, and
    // a call that only finished pending changes does not.
    if (stored < CurrentVersion)
        StoredData::SignalSettingsChanged();
}

} // namespace Orvinel::SolvaneApp::Data
