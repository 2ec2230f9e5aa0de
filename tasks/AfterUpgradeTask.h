#pragma once

namespace Orvinel::SolvaneApp::Tasks {

class Task;

/// Does the work of `FirstRunTask` after the installed version has changed.
namespace AfterUpgradeTask {

const Task& Instance();

} // namespace AfterUpgradeTask
} // namespace Orvinel::SolvaneApp::Tasks
