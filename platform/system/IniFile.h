#pragma once

#include "platform/base/OrderedMap.h"

#include <QString>

namespace Orvinel::SolvaneApp::Platform {

/// The entries of one group of an INI file, or none when the file cannot be read. Values stand as they are written:
/// QSettings would split an address at its commas and cut it at a semicolon.
Properties ReadIniGroup(const QString& path, const QString& group);

} // namespace Orvinel::SolvaneApp::Platform
