#pragma once

#include <QString>

namespace Orvinel::SolvaneApp::App::WindowLanguage {

/// Switches the window's language, now and for later starts. An empty tag follows the system. The present page is made
/// anew, once the caller has returned to the event loop.
void Switch(const QString& tag);

} // namespace Orvinel::SolvaneApp::App::WindowLanguage
