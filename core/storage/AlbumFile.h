#pragma once

#include "platform/base/Exceptions.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Folder.h"

#include <QCoroTask>

#include <optional>

namespace Orvinel::SolvaneApp::Core {

using Platform::Folder;

/// A file's content could not be fetched: it has gone, or the remote file system behind it does not answer.
class UnreachableFileException : public Exception {
    using Exception::Exception;
};

/// A picture of an album, with the folder in which an ordered walk found it.
class AlbumFile : public Platform::File {
public:
    explicit AlbumFile(Platform::File file, std::optional<Folder> parentFolder = {});

    const std::optional<Folder>& ParentFolder() const { return m_parentFolder; }

    /// Whether the file is a placeholder: it has a size, but none of its content is on this machine.
    bool IsLocallyIncomplete() const;

    /// Copies into a file in the making, which the caller brings to the disk with `SyncCopyAsync` and commits. False
    /// when the disk is full; throws `UnreachableFileException` when the content is out of reach, and any other failure
    /// as it is.
    QCoro::Task<bool> CopyIntoAsync(Platform::AtomicFile* copy) const;
    /// Brings such a copy to the disk, failing as the copy does.
    static QCoro::Task<bool> SyncCopyAsync(Platform::AtomicFile* copy);

private:
    std::optional<Folder> m_parentFolder;
};

} // namespace Orvinel::SolvaneApp::Core
