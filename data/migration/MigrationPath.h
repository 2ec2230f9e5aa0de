#pragma once

#include <cstdint>

namespace Orvinel::SolvaneApp::Data {

/// How far a run is to take the data.
struct MigrationPath {
    uint32_t FromVersion;
    uint32_t DesiredVersion;
};

} // namespace Orvinel::SolvaneApp::Data
