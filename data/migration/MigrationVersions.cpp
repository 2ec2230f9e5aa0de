#include "data/migration/AppDataMigration.h"

namespace Orvinel::SolvaneApp::Data {

std::vector<AppDataMigration> MigrationVersions()
{
    return {};
}

} // namespace Orvinel::SolvaneApp::Data
