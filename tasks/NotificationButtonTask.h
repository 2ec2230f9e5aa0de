#pragma once

namespace Orvinel::SolvaneApp::Tasks {

class Task;

/// Does what a notification's button stands for, where that needs no window.
namespace NotificationButtonTask {

const Task& Instance();

} // namespace NotificationButtonTask
} // namespace Orvinel::SolvaneApp::Tasks
