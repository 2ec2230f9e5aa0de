#pragma once

namespace Orvinel::SolvaneApp::Tasks {

class BackgroundTaskBase;

/// Does what a notification's button stands for, where that needs no window.
namespace ToastActivationTypeBackgroundTask {

const BackgroundTaskBase& Instance();

} // namespace ToastActivationTypeBackgroundTask
} // namespace Orvinel::SolvaneApp::Tasks
