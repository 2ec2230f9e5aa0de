#pragma once

#include <QString>

#include <optional>

namespace Orvinel::SolvaneApp::Data {

/// A folder as settings name it: a token of the token table and no path, or a plain path beside a token that
/// begins with "$v1-".
struct FolderReference {
    QString Token;
    std::optional<QString> Path;

    /// The token that stands beside the plain path at this position, counted from 1.
    static QString PlainPathToken(int position);

    bool IsHeldByToken() const;
    /// What the list of disabled albums holds for it. A plain path's token would change with its position.
    QString Identity() const;

    bool operator==(const FolderReference&) const = default;
};

} // namespace Orvinel::SolvaneApp::Data
