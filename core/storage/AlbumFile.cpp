#include "core/storage/AlbumFile.h"

#include "core/storage/AlbumWalker.h"
#include "core/telemetry/ReportedTexts.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Async.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>
#include <functional>

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

namespace {

bool IsOutOfReach(const FileSystemException& error)
{
    constexpr int RemoteFailures[] = {ENOTCONN, EHOSTDOWN, EHOSTUNREACH, ENETUNREACH, ESTALE, ETIMEDOUT};
    return error.IsNotFound() || std::ranges::count(RemoteFailures, error.Code()) > 0;
}

/// Runs a step of a copy on the pool.
QCoro::Task<bool> CopyStepAsync(std::function<void()> step)
{
    try {
        co_await RunOnPool(std::move(step));
        co_return true;
    } catch (const FileSystemException& error) {
        if (IsOutOfReach(error))
            throw UnreachableFileException(ReportedTexts::FileOutOfReach, std::current_exception());
        if (AlbumWalker::IsWorthReporting(error))
            throw;
        // A full disk is no fault of ours to report, but a run that fails of it says so.
        Telemetry::HoldBack(error, ExceptionCode::LPI002);
        co_return false;
    }
}

} // namespace

AlbumFile::AlbumFile(File file, std::optional<Folder> parentFolder)
    : File(std::move(file))
    , m_parentFolder(std::move(parentFolder))
{
}

bool AlbumFile::IsLocallyIncomplete() const
{
    struct stat status;
    return stat(QFile::encodeName(Path()), &status) == 0 && status.st_size > 0 && status.st_blocks == 0;
}

QCoro::Task<bool> AlbumFile::CopyIntoAsync(AtomicFile* copy) const
{
    co_return co_await CopyStepAsync([source = File(*this), copy] { copy->CopyFrom(source); });
}

QCoro::Task<bool> AlbumFile::SyncCopyAsync(AtomicFile* copy)
{
    co_return co_await CopyStepAsync([copy] { copy->Sync(); });
}

} // namespace Orvinel::SolvaneApp::Core
