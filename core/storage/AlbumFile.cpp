#include "core/storage/AlbumFile.h"

#include "core/storage/AlbumWalker.h"
#include "core/telemetry/ReportedTexts.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Async.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

namespace {

bool IsOutOfReach(const FileSystemException& error)
{
    constexpr int RemoteFailures[] = {ENOTCONN, EHOSTDOWN, EHOSTUNREACH, ENETUNREACH, ESTALE, ETIMEDOUT};
    return error.IsNotFound() || std::ranges::count(RemoteFailures, error.Code()) > 0;
}

QCoro::Task<bool> CopyFileAsync(File source, File target, IfExists option)
{
    try {
        co_await RunOnPool([&] { CopyAtomically(source, target, option); });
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

QCoro::Task<bool> AlbumFile::CopyAsync(Folder destination, QString desiredFileName, IfExists option) const
{
    if (desiredFileName.isEmpty())
        throw InvalidArgument("desiredFileName");
    co_return co_await CopyFileAsync(*this, destination.FileNamed(desiredFileName), option);
}

} // namespace Orvinel::SolvaneApp::Core
