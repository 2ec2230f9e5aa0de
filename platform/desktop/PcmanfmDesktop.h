#pragma once

#include "platform/desktop/DesktopEnvironment.h"

namespace Orvinel::SolvaneApp::Platform {

/// LXQt: `pcmanfm-qt --desktop` draws the background, and a second `pcmanfm-qt` hands it a new one over the session
/// bus. Its settings file tells whether it took the picture.
class LxqtDesktop : public DesktopEnvironment {
public:
    QCoro::Task<> SetBackgroundAsync(File picture) const override;
};

/// LXDE: the same with `pcmanfm --desktop`, which listens on a socket in the runtime folder instead.
class LxdeDesktop : public DesktopEnvironment {
public:
    QCoro::Task<> SetBackgroundAsync(File picture) const override;
};

} // namespace Orvinel::SolvaneApp::Platform
