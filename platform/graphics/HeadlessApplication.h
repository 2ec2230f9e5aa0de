#pragma once

#include <QCoreApplication>

#include <memory>

namespace Orvinel::SolvaneApp::Platform {

/// The application object of a program that draws text but has no window. It never opens a display or loads the
/// desktop's theme, and it leaves the fonts alone until the first text is drawn.
std::unique_ptr<QCoreApplication> CreateHeadlessApplication(int& argc, char** argv);

} // namespace Orvinel::SolvaneApp::Platform
