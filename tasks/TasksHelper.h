#pragma once

#include <QCoroTask>

namespace Orvinel::SolvaneApp::Tasks::TasksHelper {

/// Asks for background access, and tells whether tasks may run. A failure counts as a refusal.
QCoro::Task<bool> HasAccessAsync();

} // namespace Orvinel::SolvaneApp::Tasks::TasksHelper
