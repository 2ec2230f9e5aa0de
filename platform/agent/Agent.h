#pragma once

namespace Orvinel::SolvaneApp::Platform {

/// Serves the user's registrations and notifications until logout or SIGTERM, and gives the exit code. Returns early
/// when the user already has an agent. Needs an application object.
int RunAgent();

} // namespace Orvinel::SolvaneApp::Platform
