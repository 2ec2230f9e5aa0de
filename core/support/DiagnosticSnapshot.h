#pragma once

#include "platform/base/OrderedMap.h"

#include <QCoroTask>

#include <optional>

namespace Orvinel::SolvaneApp::Core {

// The support service reads sections and keys by their exact names, trailing blanks and misspellings included.
using DiagnosticSection = OrderedMap<QString, std::optional<QString>>;
using DiagnosticSnapshot = OrderedMap<QString, DiagnosticSection>;

/// The state of the application, the machine and the stored data. It runs a health check. A section that cannot be
/// made is reported and left out.
QCoro::Task<DiagnosticSnapshot> TakeDiagnosticSnapshotAsync();

} // namespace Orvinel::SolvaneApp::Core
