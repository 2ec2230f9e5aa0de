#pragma once

#include <QCoroTask>

namespace Orvinel::SolvaneApp::Tasks {

class BackgroundTaskBase;

/// Every three days, tells the user of a newer version and of what keeps Solvane from working.
namespace CheckUpdatesBackgroundTask {

const BackgroundTaskBase& Instance();

/// Runs the health check, and notifies the user of issues or else of a limited connection.
QCoro::Task<> CheckIssuesAsync();

} // namespace CheckUpdatesBackgroundTask
} // namespace Orvinel::SolvaneApp::Tasks
