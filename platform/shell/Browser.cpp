/*
 * Starts xdg-open for http and https addresses that have a host, and refuses others before any
 * program is run.
 */
#include "platform/shell/Browser.h"

#include "platform/system/Launcher.h"

namespace Orvinel::SolvaneApp::Platform::Browser {

bool IsWebAddress(const QUrl& address)
{
    return address.isValid() && (address.scheme() == "http" || address.scheme() == "https")
        && !address.host().isEmpty();
}

bool Open(const QUrl& address)
{
    return IsWebAddress(address) && LaunchDetached("xdg-open", {address.toString(QUrl::FullyEncoded)});
}

} // namespace Orvinel::SolvaneApp::Platform::Browser
