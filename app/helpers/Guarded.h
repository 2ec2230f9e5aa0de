#pragma once

#include <exception>
#include <functional>

namespace Orvinel::SolvaneApp::App {

/// Tells the user, and the terminal, why a request failed.
void ShowFailure(const std::exception& error);

/// Runs what a layout asked for, and shows the user a failure such as a full disk. No exception may leave a setter or
/// a command: QML cannot pass it on, and the program would end.
void Guarded(const std::function<void()>& action);

} // namespace Orvinel::SolvaneApp::App
