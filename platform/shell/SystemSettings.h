#pragma once

/// The desktop's own settings programs.
namespace Orvinel::SolvaneApp::Platform::SystemSettings {

enum class Page { Background, LockScreen, Colors, Network, Power, Autostart };

/// Opens the page in the present desktop's program, else in one that serves any desktop. False when none is installed.
bool Open(Page page);

} // namespace Orvinel::SolvaneApp::Platform::SystemSettings
