#pragma once

#include <QCoroTask>

namespace Orvinel::SolvaneApp::Tasks {

class Task;

/// Sets Solvane up for a user who has no stored data yet.
namespace FirstRunTask {

const Task& Instance();

/// Registers the notification button, pictures-sync, slideshow and update-check tasks where they need it; one's failure
/// is reported and does not stop the others. With `force`, background access is removed first and every registration
/// made anew.
QCoro::Task<> InitializeAllTasksAsync(bool force);

} // namespace FirstRunTask
} // namespace Orvinel::SolvaneApp::Tasks
