#pragma once

#include <QString>

namespace Orvinel::SolvaneApp::Core::StringHelper {

struct DisplaySizeValue {
    QString Number;
    /// One of "bytes", "KB", "MB" and so on up to "YB".
    QString Unit;

    bool operator==(const DisplaySizeValue&) const = default;
};

/// A count of bytes in the given unit or a fitting one; in the next unit when it would round to 1000 or more.
/// Throws `InvalidArgument` for an unknown unit or negative places.
DisplaySizeValue GetFriendlyDisplaySizeValue(quint64 value, int maxDecimalPlaces, const QString& unit = {});

} // namespace Orvinel::SolvaneApp::Core::StringHelper
