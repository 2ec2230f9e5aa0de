#pragma once

#include "platform/desktop/DesktopEnvironment.h"

namespace Orvinel::SolvaneApp::Platform {

/// KDE Plasma: a script for the shell, and the locker's configuration file.
class PlasmaDesktop : public DesktopEnvironment {
public:
    QCoro::Task<> SetBackgroundAsync(File picture) const override;
    QCoro::Task<> SetLockScreenAsync(File picture) const override;
    /// Its locker shows the picture itself.
    const char* LockScreenNotice() const override { return nullptr; }
};

} // namespace Orvinel::SolvaneApp::Platform
