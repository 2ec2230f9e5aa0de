#include "platform/storage/FileLock.h"

#include "platform/base/Exceptions.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/Clock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>

using namespace std::chrono_literals;

namespace Orvinel::SolvaneApp::Platform {
namespace {

std::optional<FileDescriptor> TryLock(const QString& name, int mode)
{
    const QString path = XdgFolders::State().FolderNamed("locks").Create().FileNamed(name).Path();
    FileDescriptor descriptor(open(QFile::encodeName(path), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!descriptor.IsOpen())
        throw FileSystemException("open the lock", path, errno);
    if (flock(descriptor.Get(), mode | LOCK_NB) == 0)
        return descriptor;
    if (errno == EWOULDBLOCK)
        return std::nullopt;
    throw FileSystemException("lock", path, errno);
}

} // namespace

FileLock::FileLock(FileDescriptor descriptor)
    : m_descriptor(std::move(descriptor))
{
}

std::optional<FileLock> FileLock::TryAcquire(const QString& name)
{
    auto descriptor = TryLock(name, LOCK_EX);
    return descriptor ? std::optional(FileLock(std::move(*descriptor))) : std::nullopt;
}

bool FileLock::IsHeld(const QString& name)
{
    // Shared, so that two who ask do not take each other for the holder.
    return !TryLock(name, LOCK_SH);
}

// A blocking flock can be neither timed nor cancelled, and would hold a pool thread that the lock's owner may need.
QCoro::Task<std::optional<FileLock>>
FileLock::AcquireAsync(QString name, std::optional<std::chrono::milliseconds> timeout, std::stop_token stop)
{
    constexpr auto Pause = 25ms;
    for (auto waited = 0ms; !stop.stop_requested(); waited += Pause) {
        if (auto lock = TryAcquire(name))
            co_return lock;
        if (timeout && waited >= *timeout)
            break;
        co_await Clock::DelayAsync(Pause);
    }
    co_return std::nullopt;
}

} // namespace Orvinel::SolvaneApp::Platform
