#include "platform/storage/AtomicFile.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QUuid>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace Orvinel::SolvaneApp::Platform {
namespace {

// A draft is named .solvane-<process id>-<random>.part: short whatever the target is called, and with its owner in it.
constexpr char DraftPrefix[] = ".solvane-";
constexpr char DraftSuffix[] = ".part";

File NewDraftFor(const File& target)
{
    const QString name =
        Format("{0}{1}-{2}{3}", DraftPrefix, getpid(), QUuid::createUuid().toString(QUuid::Id128), DraftSuffix);
    return target.Parent().FileNamed(name);
}

QByteArray Native(const FileSystemEntry& item)
{
    return QFile::encodeName(item.Path());
}

/// Renames unless the target exists.
bool RenameIfFree(const File& source, const File& target)
{
    if (renameat2(AT_FDCWD, Native(source), AT_FDCWD, Native(target), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // Network file systems do not know the flag.
    if (errno == EINVAL || errno == ENOSYS) {
        if (struct stat status; lstat(Native(target), &status) == 0)
            return false;
        if (std::rename(Native(source), Native(target)) == 0)
            return true;
    }
    throw FileSystemException("write", target.Path(), errno);
}

} // namespace

AtomicFile::AtomicFile(File target)
    : m_target(std::move(target))
    , m_draft(NewDraftFor(m_target))
    , m_descriptor(open(Native(m_draft), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666))
{
    if (!m_descriptor.IsOpen())
        throw FileSystemException("write", m_target.Path(), errno);
}

AtomicFile::~AtomicFile()
{
    unlink(Native(m_draft));
}

void AtomicFile::Write(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = write(m_descriptor.Get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.sliced(written);
        else if (errno != EINTR)
            throw FileSystemException("write", m_target.Path(), errno);
    }
}

void AtomicFile::CopyFrom(const File& source)
{
    const FileDescriptor input(open(Native(source), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen())
        throw FileSystemException("read", source.Path(), errno);

    // A file system that shares blocks makes the copy without moving them; the kernel copies within any other one.
    if (ioctl(m_descriptor.Get(), FICLONE, input.Get()) == 0)
        return;
    for (;;) {
        const ssize_t count = copy_file_range(input.Get(), nullptr, m_descriptor.Get(), nullptr, 1 << 30, 0);
        if (count == 0)
            return;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            throw FileSystemException("write", m_target.Path(), errno);
        if (count < 0)
            break;
    }

    // Between file systems of some kinds, or from a file that only reads as a stream: the copy goes through here.
    std::vector<char> buffer(256 * 1024);
    while (const ssize_t count = read(input.Get(), buffer.data(), buffer.size())) {
        if (count > 0)
            Write({buffer.data(), count});
        else if (errno != EINTR)
            throw FileSystemException("read", source.Path(), errno);
    }
}

void AtomicFile::Sync()
{
    if (fdatasync(m_descriptor.Get()) != 0)
        throw FileSystemException("write", m_target.Path(), errno);
}

File AtomicFile::Commit(IfExists option)
{
    return Commit(option, false);
}

File AtomicFile::CommitSynced(IfExists option)
{
    return Commit(option, true);
}

File AtomicFile::Commit(IfExists option, bool isOnDisk)
{
    // Opened anew, since a library may have replaced the draft rather than rewritten it.
    const FileDescriptor draft(open(Native(m_draft), O_RDONLY | O_CLOEXEC));
    if (!draft.IsOpen() || (!isOnDisk && fdatasync(draft.Get()) != 0))
        throw FileSystemException("write", m_target.Path(), errno);
    // A replaced file that was private stays private.
    if (struct stat old; option == IfExists::Replace && stat(Native(m_target), &old) == 0)
        fchmod(draft.Get(), old.st_mode & ACCESSPERMS);
    return MoveFile(m_draft, m_target, option);
}

void WriteAtomically(const File& target, QByteArrayView content)
{
    AtomicFile file(target);
    file.Write(content);
    file.Commit();
}

File CopyAtomically(const File& source, const File& target, IfExists option)
{
    AtomicFile file(target);
    file.CopyFrom(source);
    return file.Commit(option);
}

File LinkAtomically(const File& source, const File& target)
{
    const File draft = NewDraftFor(target);
    if (linkat(AT_FDCWD, Native(source), AT_FDCWD, Native(draft), AT_SYMLINK_FOLLOW) != 0)
        return CopyAtomically(source, target);
    // Where the target is already a name of the source, the rename does nothing and leaves the draft to remove.
    const auto removeDraft = qScopeGuard([&] { unlink(Native(draft)); });
    return MoveFile(draft, target, IfExists::Replace);
}

File MoveFile(const File& source, const File& target, IfExists option)
{
    if (option == IfExists::Replace) {
        if (std::rename(Native(source), Native(target)) != 0)
            throw FileSystemException("write", target.Path(), errno);
        return target;
    }

    File candidate = target;
    for (int number = 2; !RenameIfFree(source, candidate); ++number) {
        if (option == IfExists::Open)
            break;
        if (option == IfExists::Fail)
            throw FileSystemException("write", target.Path(), EEXIST);
        candidate = target.Parent().FileNamed(Format("{0} ({1}){2}", target.DisplayName(), number, target.FileType()));
    }
    return candidate;
}

void RemoveAbandonedDrafts(const Folder& folder)
{
    const QDir directory(folder.Path());
    // Matched here: Qt would make a pattern of names into a regular expression, and compile that, at every call.
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden)) {
        if (!name.startsWith(DraftPrefix) || !name.endsWith(DraftSuffix))
            continue;
        const pid_t owner = name.section('-', 1, 1).toInt();
        if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH)
            QFile::remove(directory.filePath(name));
    }
}

} // namespace Orvinel::SolvaneApp::Platform
