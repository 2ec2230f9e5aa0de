#pragma once

#include <QUrl>

namespace Orvinel::SolvaneApp::Platform::Browser {

/// Whether the address is an http or https one with a host.
bool IsWebAddress(const QUrl& address);

/// Hands a web address to the user's browser. False for any other address, and when there is nothing to hand it to.
bool Open(const QUrl& address);

} // namespace Orvinel::SolvaneApp::Platform::Browser
