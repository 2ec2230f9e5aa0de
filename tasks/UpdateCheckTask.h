#pragma once

#include <QCoroTask>

namespace Orvinel::SolvaneApp::Tasks {

class Task;

/// Every three days, tells the user of a newer version and of what keeps Solvane from working.
namespace UpdateCheckTask {

const Task& Instance();

/// Runs the health check, and notifies the user of issues or else of a limited connection.
QCoro::Task<> CheckIssuesAsync();

} // namespace UpdateCheckTask
} // namespace Orvinel::SolvaneApp::Tasks
