#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace Orvinel::SolvaneApp::Platform {

class StorageFile;
class StorageFolder;

/// Whether the text names one entry of a folder: not "", "." or "..", and without "/" or NUL.
bool IsPlainName(const QString& name);

/// A place in the file system. Holding one says nothing about what is there.
/// Operations that touch the disk block, and throw `FileSystemException`.
class StorageItem {
public:
    explicit StorageItem(const QString& path);

    const QString& Path() const { return m_path; }
    QUrl Url() const { return QUrl::fromLocalFile(m_path); }
    QString Name() const;
    StorageFolder Parent() const;

    /// The parent folder's id: the same for the same folder in every process, and fit for a file name.
    QString ParentId() const;
    /// `<parent id>\<name>`, the same for the same place in every process. It is stored, so the backslash stays.
    QString PlaceId() const;

    /// Deletes a file, or a folder with all that it holds. A symbolic link goes, never what it points at.
    void Delete() const;

    bool operator==(const StorageItem&) const = default;

private:
    QString m_path;
};

class StorageFile : public StorageItem {
public:
    using StorageItem::StorageItem;

    /// The name without its extension.
    QString DisplayName() const;
    /// The extension with its dot, as written; empty when there is none.
    QString FileType() const;

    bool Exists() const;
    /// The size in bytes, or 0 when there is no such file.
    qint64 Size() const;
    QByteArray ReadAll() const;
};

class StorageFolder : public StorageItem {
public:
    using StorageItem::StorageItem;

    /// The entry of that name. Throws `ArgumentException` unless the name is plain, so it cannot lead elsewhere.
    StorageFile File(const QString& name) const;
    StorageFolder Folder(const QString& name) const;

    bool Exists() const;
    /// Throws unless this is a folder whose entries can be read.
    void CheckReadable() const;
    /// Creates the folder and those above it, as far as they are missing.
    StorageFolder Create() const;

    struct Listing {
        QStringList FileNames;
        QStringList FolderNames;
    };

    /// The entries in no particular order, links counting as what they point at. Hidden ones are left out, and so are
    /// names that are not UTF-8, which Qt cannot open.
    Listing List() const;

    /// The files of `List`, sorted by name.
    std::vector<StorageFile> Files() const;

    /// Every folder below this one, each once however symbolic links lead to it. Unreadable ones end their branch.
    std::vector<StorageFolder> Descendants() const;
};

} // namespace Orvinel::SolvaneApp::Platform
