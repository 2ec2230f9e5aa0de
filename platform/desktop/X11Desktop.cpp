/*
 * Has the xwallpaper program paint the picture on the root window, scaled to fill it.
 */
#include "platform/desktop/X11Desktop.h"

#include "platform/desktop/DesktopCalls.h"

namespace Orvinel::SolvaneApp::Platform {

QCoro::Task<> X11Desktop::SetBackgroundAsync(File picture) const
{
    co_await DesktopCalls::RunAsync("xwallpaper", {"--zoom", picture.Path()});
}

} // namespace Orvinel::SolvaneApp::Platform
