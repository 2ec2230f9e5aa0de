#pragma once

#include "platform/base/OrderedMap.h"

#include <QStringList>

namespace Orvinel::SolvaneApp::Data {

/// The token of the Pictures library among albums, and of the default folder for auto-saving.
inline constexpr char DefaultFolderToken[] = "$v1-default";

/// A folder as settings name it: a token of the future-access list and no path, or a plain path beside a token that
/// begins with "$v1-".
struct FolderReference {
    QString Token;
    QString Path;

    /// The token that stands beside the plain path at this position, counted from 1.
    static QString PlainPathToken(int position);

    bool IsInFutureAccessList() const;
    /// What the list of disabled albums holds for it. A plain path's token would change with its position.
    QString Identity() const;

    bool operator==(const FolderReference&) const = default;
};

/// From each album's token to its path, which is empty for a token of the future-access list.
using AlbumMap = OrderedMap<QString, QString>;

} // namespace Orvinel::SolvaneApp::Data
