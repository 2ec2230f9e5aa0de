#pragma once

#include <QString>
#include <QUrl>

namespace Orvinel::SolvaneApp::Platform {

class Folder;

/// Whether the text names one entry of a folder: not "", "." or "..", and without "/" or NUL.
bool IsPlainName(const QString& name);

/// A place in the file system. Holding one says nothing about what is there.
/// Operations that touch the disk block, and throw `FileSystemException`.
class FileSystemEntry {
public:
    explicit FileSystemEntry(const QString& path);

    const QString& Path() const { return m_path; }
    QUrl Url() const { return QUrl::fromLocalFile(m_path); }
    QString Name() const;
    Folder Parent() const;

    /// The parent folder's id: the same for the same folder in every process, and fit for a file name.
    QString ParentId() const;
    /// `<parent id>\<name>`, the same for the same place in every process. It is stored, so the backslash stays.
    QString PlaceId() const;

    /// Deletes a file, or a folder with all that it holds. A symbolic link goes, never what it points at.
    void Delete() const;

    bool operator==(const FileSystemEntry&) const = default;

private:
    QString m_path;
};

} // namespace Orvinel::SolvaneApp::Platform
