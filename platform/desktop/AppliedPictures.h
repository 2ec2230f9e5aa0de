#pragma once

#include "platform/storage/File.h"

namespace Orvinel::SolvaneApp::Platform {

/// The copies in applied/ for the background or for the lock screen, and the link that names the current one.
/// Desktops keep a picture's path rather than its bytes, and ignore or misdraw a path that they have seen before.
class AppliedPictures {
public:
    explicit AppliedPictures(const QString& linkName);

    /// Makes a copy under a name never used before, as JPEG or PNG, which all desktops read. Throws `DesktopException`
    /// unless the file is a whole picture: several desktops would accept it and then show nothing.
    File Add(const File& picture) const;

    void MakeCurrent(const File& copy) const;

    /// Removes every copy but this one and the current one.
    void RemoveOthers(const File& copy) const;

private:
    File m_link;
};

/// Makes or redirects a symbolic link in one step.
void ReplaceLink(const FileSystemEntry& link, const QString& target);

} // namespace Orvinel::SolvaneApp::Platform
