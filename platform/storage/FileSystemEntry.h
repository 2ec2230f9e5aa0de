#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace Orvinel::SolvaneApp::Platform {

class File;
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

class File : public FileSystemEntry {
public:
    using FileSystemEntry::FileSystemEntry;

    /// The name without its extension.
    QString DisplayName() const;
    /// The extension with its dot, as written; empty when there is none.
    QString FileType() const;

    bool Exists() const;
    /// The size in bytes, or 0 when there is no such file.
    qint64 Size() const;
    QByteArray ReadAll() const;
};

class Folder : public FileSystemEntry {
public:
    using FileSystemEntry::FileSystemEntry;

    /// The entry of that name. Throws `InvalidArgument` unless the name is plain, so it cannot lead elsewhere.
    File FileNamed(const QString& name) const;
    Folder FolderNamed(const QString& name) const;

    bool Exists() const;
    /// Throws unless this is a folder whose entries can be read.
    void CheckReadable() const;
    /// Creates the folder and those above it, as far as they are missing.
    Folder Create() const;

    struct Listing {
        QStringList FileNames;
        QStringList FolderNames;
    };

    /// The entries in no particular order, links counting as what they point at. Hidden ones are left out, and so are
    /// names that are not UTF-8, which Qt cannot open.
    Listing List() const;

    /// The files of `List`, sorted by name.
    std::vector<File> Files() const;

    /// Every folder below this one, each once however symbolic links lead to it. Unreadable ones end their branch.
    std::vector<Folder> Descendants() const;
};

} // namespace Orvinel::SolvaneApp::Platform
