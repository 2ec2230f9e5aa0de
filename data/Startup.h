#pragma once

namespace Orvinel::SolvaneApp::Data::Startup {

/// Fills the hooks through which the core asks for what the settings know. Later calls do nothing.
void Initialize();

} // namespace Orvinel::SolvaneApp::Data::Startup
