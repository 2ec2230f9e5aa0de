/*
 * Builds the two exceptions of a migration: one describes a failed step for the reports, the other
 * tells the caller that the data could not be migrated. The step exception gathers its data at
 * construction, including the step's logging data, so it shows the settings as they are at that
 * moment.
 */
#include "data/migration/MigrationExceptions.h"

#include "core/Extensions.h"
#include "core/telemetry/ReportedTexts.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;

namespace {

QString MessageFor(const ScheduledStep* scheduled, MigrationPath path, bool isRecoveryStep)
{
    // For the pre-step of version 24 in a run from 20 to 45, the text begins "DataMigration - From
    // V20 To V45 - Step 'PreMigration' (v.24, r.0".
    const QString pattern = "DataMigration - From V{0} To V{1} - Step '{2}' (v.{3}, r.{4}, is-recovery: {5}, id: {6})";
    if (!scheduled)
        return Format(pattern, path.FromVersion, path.DesiredVersion, "", "", "", isRecoveryStep, "");
    const auto& [step, version] = *scheduled;
    return Format(pattern, path.FromVersion, path.DesiredVersion, step.Name, version, step.Revision, isRecoveryStep,
                  step.Identifier.toString(QUuid::WithoutBraces));
}

Properties LoggingDataOf(const ScheduledStep* scheduled)
{
    // An exception from here would leave the constructor and hide the failure being described, so
    // it is reported by itself and the logging data is left out.
    try {
        return scheduled && scheduled->Step.GetLoggingData ? scheduled->Step.GetLoggingData() : Properties();
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::DME003);
        return {};
    }
}

Properties Describe(MigrationPath path)
{
    return {{"FromVersion", ToText(path.FromVersion)}, {"DesiredVersion", ToText(path.DesiredVersion)}};
}

} // namespace

DataMigrationStepException::DataMigrationStepException(const std::exception_ptr& cause, const ScheduledStep* step,
                                                       MigrationPath path, bool isRecoveryStep)
    : Exception(MessageFor(step, path, isRecoveryStep), cause)
    , m_data(Describe(path))
{
    const auto add = [this](const QString& key, const QString& value) {
        Core::Extensions::AddOrUpdate(m_data, key, value);
    };
    Inspect(cause, [&](const std::exception& error) { add("MigrationMessage", MessageOf(error)); });
    add("StepId", (step ? step->Step.Identifier : QUuid()).toString(QUuid::WithoutBraces));
    add("StepName", step ? step->Step.Name : QString());
    add("StepRevision", ToText(step ? step->Step.Revision : 0));
    add("IsRecoveryStep", ToText(isRecoveryStep));
    add("StepAppVersion", ToText(step ? step->AppVersion : 0));

    // Logging data never replaces an entry made above: a second "StepName" is joined to the first
    // as "first|second".
    for (const auto& [key, value] : LoggingDataOf(step))
        m_data.Set(key, m_data.Contains(key) ? m_data.Get(key) + '|' + value : value);
}

FatalDataMigrationException::FatalDataMigrationException(MigrationPath path)
    : Exception(ReportedTexts::MigrationFailed)
    , m_path(path)
{
}

Properties FatalDataMigrationException::Data() const
{
    return Describe(m_path);
}

} // namespace Orvinel::SolvaneApp::Data
