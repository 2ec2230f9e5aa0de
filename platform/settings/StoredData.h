#pragma once

#include <cstdint>

namespace Orvinel::SolvaneApp::Platform {

/// The application's stored data as a whole.
namespace StoredData {

/// The version of the data's layout; 0 for a new installation.
uint32_t Version();
/// Takes part in a transaction like any other write.
void SetVersion(uint32_t version);

/// Empties both stores and the local, roaming and local-cache folders, and sets the version to 0.
/// solvane.conf, the pictures that the desktop shows and the user's own files stay.
void Clear();

} // namespace StoredData
} // namespace Orvinel::SolvaneApp::Platform
