#pragma once

#include "data/migration/DataMigration.h"

#include <vector>

namespace Orvinel::SolvaneApp::Data {

/// Every data version that has steps.
std::vector<DataMigration> MigrationVersions();

} // namespace Orvinel::SolvaneApp::Data
