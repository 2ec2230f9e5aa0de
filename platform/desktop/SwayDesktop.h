#pragma once

#include "platform/desktop/DesktopEnvironment.h"

namespace Orvinel::SolvaneApp::Platform {

/// sway: a command over its socket. Reloading its configuration forgets the picture.
class SwayDesktop : public DesktopEnvironment {
public:
    QCoro::Task<> SetBackgroundAsync(File picture) const override;
};

} // namespace Orvinel::SolvaneApp::Platform
