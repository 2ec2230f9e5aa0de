#pragma once

#include "platform/desktop/DesktopEnvironment.h"

namespace Orvinel::SolvaneApp::Platform {

/// A window manager that leaves the root window bare.
class X11Desktop : public DesktopEnvironment {
public:
    QCoro::Task<> SetBackgroundAsync(File picture) const override;
};

} // namespace Orvinel::SolvaneApp::Platform
