#pragma once

#include "core/Enums.h"

#include <exception>

namespace Orvinel::SolvaneApp::Core {

/// An error report as standard error shows it: the code, the message and its causes. Properties are left out, and
/// whatever could be a secret is masked: keys, and the passwords and queries of addresses.
QString ErrorLine(const std::exception& error, ExceptionCode code);

/// The error's message as a person reads it, in a dialog or on standard error. A few messages go into reports as they
/// always were, misspelt, and are spelt right here.
QString ReadableMessageOf(const std::exception& error);

} // namespace Orvinel::SolvaneApp::Core
