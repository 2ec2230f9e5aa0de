#pragma once

#include <QString>

/// Pages pinned to the desktop's application menu. Each is a launcher that starts `solvane` with the page's id.
/// An id consists of letters, digits and "_".
namespace Orvinel::SolvaneApp::Platform::PageLaunchers {

bool Exists(const QString& pageId);

/// Whether a launcher could be written now.
bool CanPin();

/// Throws `InvalidArgument` for an id of another form, and `FileSystemException`.
void Pin(const QString& pageId, const QString& displayName);

/// Removes the launcher. False when it was not pinned.
bool Unpin(const QString& pageId);

} // namespace Orvinel::SolvaneApp::Platform::PageLaunchers
