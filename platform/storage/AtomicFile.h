#pragma once

#include "platform/storage/FileDescriptor.h"
#include "platform/storage/Folder.h"

#include <QByteArrayView>

namespace Orvinel::SolvaneApp::Platform {

/// What to do when a file or folder of the wanted name is already there.
enum class IfExists {
    /// Takes the first free name of "name (2).ext", "name (3).ext" and so on.
    UseFreeName,
    Replace,
    Fail,
    /// Leaves the existing one as it is, and answers with it.
    Open,
};

/// A file in the making. It lies hidden beside its target until `Commit` renames it, so nobody sees half of it, and it
/// is removed if it is never committed.
class AtomicFile {
public:
    explicit AtomicFile(File target);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void Write(QByteArrayView bytes);
    void CopyFrom(const File& source);

    /// Where the content lies so far, for checking it or for a library that works on paths.
    const File& Draft() const { return m_draft; }

    /// Brings what is written so far to the disk, for a caller that has other work to wait for meanwhile.
    void Sync();

    /// Brings the content to the disk and gives it its name.
    File Commit(IfExists option = IfExists::Replace);
    /// Only gives the content its name, for a draft whose content is on the disk already: it was synced, or a committed
    /// file was renamed over it.
    File CommitSynced(IfExists option = IfExists::Replace);

private:
    File Commit(IfExists option, bool isOnDisk);

    File m_target;
    File m_draft;
    FileDescriptor m_descriptor;
};

void WriteAtomically(const File& target, QByteArrayView content);
File CopyAtomically(const File& source, const File& target, IfExists option = IfExists::Replace);

/// Gives the source's content a second name: a hard link where the file system allows, else a copy, made beside the
/// target and renamed. The content is not brought to the disk again. Every file here is rewritten by renaming a new one
/// over it, so a later rewrite of either leaves the other as it was.
File LinkAtomically(const File& source, const File& target);

/// Renames within one file system.
File MoveFile(const File& source, const File& target, IfExists option);

/// Removes the drafts that killed processes left in the folder. Never fails.
void RemoveAbandonedDrafts(const Folder& folder);

} // namespace Orvinel::SolvaneApp::Platform
