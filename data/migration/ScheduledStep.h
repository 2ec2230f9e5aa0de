#pragma once

#include "data/migration/MigrationStep.h"

namespace Orvinel::SolvaneApp::Data {

/// A step, and the data version that holds it.
struct ScheduledStep {
    const MigrationStep& Step;
    uint32_t AppVersion;
};

} // namespace Orvinel::SolvaneApp::Data
