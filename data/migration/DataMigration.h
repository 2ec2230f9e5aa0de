#pragma once

#include "data/migration/MigrationStep.h"
#include "platform/settings/SettingValue.h"

#include <optional>
#include <vector>

namespace Orvinel::SolvaneApp::Data {

/// The steps that bring data to one version. A run takes the pre-steps of all its versions, then their steps, then
/// their post-steps.
struct DataMigration {
    uint32_t AppVersion = 0;
    std::optional<MigrationStep> PreStep;
    std::vector<MigrationStep> Steps;
    std::optional<MigrationStep> PostStep;
};

/// A record's entries as logging data, each under "prefix.key".
Properties FlattenRecord(const std::optional<Platform::SettingRecord>& record, const QString& prefix);

} // namespace Orvinel::SolvaneApp::Data
