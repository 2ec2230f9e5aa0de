#pragma once

#include "platform/storage/File.h"

#include <QStringList>

#include <vector>

namespace Orvinel::SolvaneApp::Platform {

/// A folder's place. Holding one says nothing about what is there.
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
