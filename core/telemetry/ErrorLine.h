#pragma once

#include "core/Enums.h"

#include <exception>

namespace Orvinel::SolvaneApp::Core {

/// An error report as standard error shows it: the code, the message and its causes. Properties are left out, and
/// whatever could be a secret is masked: keys, and the passwords and queries of addresses.
QString ErrorLine(const std::exception& error, ExceptionCode code);

} // namespace Orvinel::SolvaneApp::Core
