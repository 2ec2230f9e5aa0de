#pragma once

#include "platform/desktop/DesktopEnvironment.h"

namespace Orvinel::SolvaneApp::Platform {

/// Xfce: one xfconf property for each monitor and workspace.
class XfceDesktop : public DesktopEnvironment {
public:
    QCoro::Task<> SetBackgroundAsync(File picture) const override;
};

} // namespace Orvinel::SolvaneApp::Platform
