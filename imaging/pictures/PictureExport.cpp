/*
 * Puts a copy of a picture outside the cache and remembers where it lies. Saving first settles on
 * a target file, then either finds a copy already there, copies the cached file, or downloads the
 * picture when the cache has none. The address is kept after success, both in the live picture and
 * in its stored records. Errors while copying or downloading are caught here and end as false with
 * a "Failed" status.
 */
#include "imaging/pictures/PictureExport.h"

#include "core/storage/AlbumWalker.h"
#include "core/telemetry/Telemetry.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/pictures/PictureBase.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/storage/AtomicFile.h"

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Data;
using namespace Platform;

namespace {

/// The search for an earlier copy ends at this many free names.
constexpr int MaximumMisses = 3;

void ReportUnlessDiskFull(const std::exception& error, ExceptionCode code, const Properties& properties)
{
    if (AlbumWalker::IsWorthReporting(error))
        Telemetry::TrackException(error, code, properties);
    else
        Telemetry::HoldBack(error, code);
}

} // namespace

QCoro::Task<bool> PictureExport::SaveAsync(std::shared_ptr<PictureBase> picture, std::optional<File> file)
{
    const bool isPicked = file.has_value();
    if (!isPicked) {
        const auto folder =
            co_await PictureProviderSettingsHelper::GetAutoSaveImagesDirectoryAsync(picture->PictureType());
        if (!folder) {
            TrackStatus(*picture, "NoTargetAvailable");
            co_return false;
        }
        file = FindFile(*picture, *folder);
    }

    // The lambda borrows `file` from this coroutine's frame, so the call has to be awaited before
    // `file` changes or goes away.
    co_await RunOnPool([&] { RemoveAbandonedDrafts(file->Parent()); });

    // An auto-save file with content is an earlier copy and is left as it is. A picked file is
    // written even when it already holds something.
    bool isSaved = !isPicked && file->Size() > 0;
    if (!isSaved) {
        if (const auto cached = picture->CachedFile(picture->FileName()))
            isSaved = co_await CopyAsync(*cached, *file, isPicked);
        else
            isSaved = co_await DownloadAsync(picture, *file);
    }
    if (isSaved)
        Keep(*picture, file->Url());
    TrackStatus(*picture, isSaved ? "Succeed" : "Failed");
    co_return isSaved;
}

QCoro::Task<bool> PictureExport::CopyAsync(File cached, File target, bool isPicked)
{
    try {
        co_await RunOnPool([&] { CopyAtomically(cached, target); });
        co_return true;
    } catch (const std::exception& error) {
        ReportUnlessDiskFull(error, ExceptionCode::PIB003,
                             {{"Picture", cached.Path()},
                              {"File", isPicked ? target.Path() : QString()},
                              {"TargetFileName", isPicked ? QString() : target.Name()}});
        co_return false;
    }
}

QCoro::Task<bool> PictureExport::DownloadAsync(std::shared_ptr<PictureBase> picture, File target)
{
    try {
        AtomicFile file(target);
        // The draft is filled before the commit, so a failed download throws past `Commit` to the
        // handler below.
        co_await picture->DownloadAsync(file.Draft(), 2);
        co_await RunOnPool([&] { file.Commit(); });
        co_return true;
    } catch (const std::exception& error) {
        ReportUnlessDiskFull(error, ExceptionCode::PIB001, {{"File", target.Path()}});
        co_return false;
    }
}

// For "name.jpg" the names tried are "name.jpg", "name.1.jpg" and "name.2.jpg", and the first with
// content wins. If none has any, the plain name comes back, so callers must check the size to tell
// a copy from a free place.
File PictureExport::FindFile(const PictureBase& picture, const Folder& folder)
{
    const QString name = picture.FileName();
    // An empty file is no copy, whoever left it.
    for (int number = 0; number < MaximumMisses; ++number) {
        File candidate = folder.FileNamed(number == 0 ? name : PictureBase::WithMarker(name, ToText(number)));
        if (candidate.Size() > 0)
            return candidate;
    }
    return folder.FileNamed(name);
}

QCoro::Task<bool> PictureExport::FindAsync(std::shared_ptr<PictureBase> picture)
{
    const auto folder =
        co_await PictureProviderSettingsHelper::FindAutoSaveImagesDirectoryAsync(picture->PictureType());
    if (!folder)
        co_return false;
    const File copy = FindFile(*picture, *folder);
    if (copy.Size() == 0)
        co_return false;
    Keep(*picture, copy.Url());
    co_return true;
}

void PictureExport::Keep(PictureBase& picture, const QUrl& copy)
{
    picture.m_localFilePath = copy;
    // The stored records are rebuilt as objects of their own, so setting the address in `picture`
    // does not reach them. The address is set before the match is known, but a record is stored
    // again just when both picture address and file name agree.
    picture.UpdateStoredRecords([&](PictureBase& stored) {
        stored.m_localFilePath = copy;
        return stored.PictureUrl() == picture.PictureUrl() && stored.FileName() == picture.FileName();
    });
}

void PictureExport::TrackStatus(const PictureBase& picture, const QString& status)
{
    Telemetry::TrackEvent("PictureExport", {{"PictureType", ToText(picture.PictureType())}, {"Status", status}});
}

} // namespace Orvinel::SolvaneApp::Imaging
