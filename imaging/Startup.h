#pragma once

namespace Orvinel::SolvaneApp::Imaging::Startup {

/// Fills the hooks through which the lower layers reach pictures, and listens for changes of the display. Later calls
/// do nothing.
void Initialize();

} // namespace Orvinel::SolvaneApp::Imaging::Startup
