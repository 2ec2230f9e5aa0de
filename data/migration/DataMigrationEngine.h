#pragma once

#include "data/migration/DataMigration.h"
#include "data/migration/MigrationExceptions.h"
#include "data/migration/MigrationVersions.h"

namespace Orvinel::SolvaneApp::Data::DataMigrationEngine {

inline constexpr uint32_t CurrentVersion = 45;

/// Brings older data to the current version and signals changed data; a new installation needs no step for that.
/// Data of a later version is cleared. One process migrates at a time, and the others wait for it.
///
/// Throws `FatalDataMigrationException` when a step can neither complete nor recover. The settings and their version
/// are then as they were, and so they are when the process is killed.
QCoro::Task<> MigrateAsync(std::vector<DataMigration> versions = MigrationVersions());

} // namespace Orvinel::SolvaneApp::Data::DataMigrationEngine
