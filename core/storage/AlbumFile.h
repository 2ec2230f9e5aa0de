#pragma once

#include "platform/base/Exceptions.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageItem.h"

#include <QCoroTask>

#include <optional>

namespace Orvinel::SolvaneApp::Core {

using Platform::StorageFolder;

/// A file's content could not be fetched: it has gone, or the remote file system behind it does not answer.
class UnreachableFileException : public Exception {
    using Exception::Exception;
};

/// A picture of an album, with the folder in which an ordered walk found it.
class AlbumFile : public Platform::StorageFile {
public:
    explicit AlbumFile(Platform::StorageFile file, std::optional<StorageFolder> parentFolder = {});

    const std::optional<StorageFolder>& ParentFolder() const { return m_parentFolder; }

    /// Whether the file is a placeholder: it has a size, but none of its content is on this machine.
    bool IsLocallyIncomplete() const;

    /// Copies under a temporary name and renames. False when the disk is full; throws `UnreachableFileException` when
    /// the content is out of reach, and any other failure as it is.
    QCoro::Task<bool> CopyAsync(StorageFolder destination, QString desiredFileName,
                                Platform::CollisionOption option) const;

private:
    std::optional<StorageFolder> m_parentFolder;
};

} // namespace Orvinel::SolvaneApp::Core
