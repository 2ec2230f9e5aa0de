#pragma once

#include <QCoroTask>

namespace Orvinel::SolvaneApp::Tasks::TasksHelper {

/// Whether this version of the system can render pictures in a background task.
bool IsXamlRenderingSupported();

/// Asks for background access, and tells whether tasks may run. A failure counts as a refusal.
QCoro::Task<bool> HasAccessAsync();

} // namespace Orvinel::SolvaneApp::Tasks::TasksHelper
