/*
 * Keeps a service's picture in the cache and reads it back from there. `GetImageAsync` looks for
 * the kept file first, then has `InitializeLocalCacheAsync` fill the cache, and turns to
 * `LoadImageAsync` when that yields no file. The derived class does the fetching in
 * `FillCacheAsync`, while the code here admits one fill per file path at a time. A fill that
 * throws is reported to telemetry and reaches the caller as an empty optional.
 */
#include "imaging/pictures/DailyPicture.h"

#include "core/Device.h"
#include "core/http/HttpHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/PictureRecordKeys.h"
#include "data/settings/Settings.h"
#include "imaging/processing/ImagingHelper.h"
#include "imaging/providers/PictureProviderBase.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/storage/AtomicFile.h"

#include <QScopeGuard>

#include <map>

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Data;
using namespace Platform;

namespace {

constexpr QSize NotificationPreviewSize(720, 360);

/// The fills of the cache under way in this process, by the path of the picture file. A second fill of the same file
/// waits for the first, and then finds the file kept.
std::map<QString, Completion<>>& FillsUnderWay()
{
    // All pictures share this map, and nothing here locks it, so the fills must run on one thread.
    static std::map<QString, Completion<>> fills;
    return fills;
}

} // namespace

DailyPicture::DailyPicture(std::span<const PictureFormat> formats, QSize optimalSize)
    : m_formats(formats)
{
    // Virtual dispatch does not reach a derived class during construction, and the qualified name
    // makes that plain. `m_formats` must be set by now, since the format is chosen from it.
    DailyPicture::SetOptimalPictureSize(optimalSize);
}

// `m_format` is declared before `m_formats` and so is initialised first: it has to search the
// parameter, not the member. The span owns nothing, so the table behind it must outlive the
// picture.
DailyPicture::DailyPicture(std::span<const PictureFormat> formats, const SettingRecord& data)
    : PictureBase(data)
    , m_defaultPictureUrl(AbsoluteUrl(data.Get(PictureRecordKeys::DefaultPictureUrl).As<QString>()))
    , m_format(PictureProviderBase::GetFormat(formats, data.Get(PictureRecordKeys::PictureSize).As<QSize>()))
    , m_formats(formats)
{
}

SettingRecord DailyPicture::Save() const
{
    SettingRecord data = PictureBase::Save();
    // The size is all that the constructor needs to find the format again. It can differ from the
    // optimal size, which the base class stores, once a lower format had to do.
    data.Set(PictureRecordKeys::PictureSize, m_format.Size);
    data.Set(PictureRecordKeys::DefaultPictureUrl, m_defaultPictureUrl.toString(QUrl::FullyEncoded));
    return data;
}

void DailyPicture::SetOptimalPictureSize(QSize size)
{
    PictureBase::SetOptimalPictureSize(size);
    // This gives up a lower format that an earlier download had settled on.
    m_format = PictureProviderBase::GetFormat(m_formats, size);
}

QString DailyPicture::CheckedIdentifier(QString identifier)
{
    if (!IsPlainName(identifier) || identifier.startsWith('.') || identifier.contains(';'))
        throw FormatError(SolvaneApp::Format("'{0}' is not fit to name a picture.", identifier));
    return identifier;
}

QCoro::Task<std::optional<File>> DailyPicture::InitializeLocalCacheAsync(CacheRefresh refresh)
{
    // The coroutine's frame holds only a bare `this`, so this pointer keeps the picture alive
    // across the waits. The picture must therefore be owned by a `shared_ptr`.
    const auto self = shared_from_this();
    try {
        const auto folder = OpenCacheFolder(PictureType());
        if (!folder)
            co_return std::nullopt;
        const QString path = folder->FileNamed(FileName()).Path();
        // Several fills may wait for the same one. The first to wake registers its own, so the
        // others must look again, with a fresh iterator, before they go on.
        for (auto fill = FillsUnderWay().find(path); fill != FillsUnderWay().end(); fill = FillsUnderWay().find(path)) {
            // A copy, because the fill that ends erases its entry from the map.
            const Completion<> earlier = fill->second;
            co_await earlier.WaitAsync();
        }
        const Completion<> done;
        // Nothing is awaited between the last look into the map and this entry, so no other fill
        // can slip in between.
        FillsUnderWay().emplace(path, done);
        // Runs on every way out, exceptions included. The entry goes before the waiters are woken,
        // or they could find a fill that is already over.
        const auto release = qScopeGuard([&] {
            FillsUnderWay().erase(path);
            done.Complete();
        });

        // Without a network a fill is still worth trying when the picture file is kept, as small
        // versions can be made from it.
        if (!CachedFile(FileName()) && !Device::IsNetworkAvailable(NetworkConstraint::Default))
            co_return std::nullopt;
        if (co_await FillCacheAsync(*folder, refresh)) {
            if (const auto file = CachedFile(FileName()))
                co_return file;
            ReportRemovedMeanwhile();
        }
    } catch (const std::exception& error) {
        Report(error, CacheFailureCodes());
    }
    co_return std::nullopt;
}

QCoro::Task<QImage> DailyPicture::GetImageAsync(NetworkConstraint constraint)
{
    const auto self = shared_from_this();
    if (const auto file = CachedFile(FileName())) {
        // `ReadBitmapAsync` deletes a file only when the file itself is at fault. If it is still
        // there after a failed read, the cause lies elsewhere, such as a lack of memory, and the
        // empty image is the answer.
        if (QImage bitmap = co_await ReadBitmapAsync(*file); !bitmap.isNull() || file->Exists())
            co_return bitmap;
        // The file was damaged and has gone. Fetching it again is our idea, so the user's network rules hold.
        constraint = NetworkConstraint::Default;
    }

    if (!Device::IsNetworkAvailable(constraint))
        co_return QImage();
    // An expired picture is not added to the cache; its pixels come straight from the service.
    if (!IsExpired()) {
        if (const auto file = co_await InitializeLocalCacheAsync({}))
            co_return co_await ReadBitmapAsync(*file);
    }
    co_return co_await LoadImageAsync(constraint);
}

QCoro::Task<bool> DailyPicture::IsKeptWholeAsync() const
{
    const auto file = CachedFile(FileName());
    if (!file)
        co_return false;
    try {
        // With the display's size this is the decode that the renderings use next.
        co_await ImagingHelper::CheckPictureAsync(*file, Settings::GeneralSettings().DisplaySize());
        co_return true;
    } catch (const std::exception&) {
        // Damage is an answer here and no failure, so nothing is reported and the file stays where
        // it is.
        co_return false;
    }
}

std::vector<DailyPicture::Thumbnail> DailyPicture::WantedNotificationPreview() const
{
    if (!Settings::For(PictureType()).IsNewPictureAnnounced())
        return {};
    return ToBeMade({{NotificationPreviewFileName(), NotificationPreviewSize}});
}

std::vector<DailyPicture::Thumbnail> DailyPicture::ToBeMade(std::vector<Thumbnail> thumbnails) const
{
    // An empty file counts as missing, since `CachedFile` wants a size above zero.
    std::erase_if(thumbnails, [&](const Thumbnail& thumbnail) { return CachedFile(thumbnail.Name).has_value(); });
    return thumbnails;
}

// The parameters are taken by value, since references to a caller's temporaries would not last
// through the waits.
QCoro::Task<> DailyPicture::MakeThumbnailsAsync(Folder folder, std::vector<Thumbnail> thumbnails,
                                                std::variant<File, QUrl> source, FailureCodes codes) const
{
    // Spares a download that nothing needs, and `front()` below requires an entry.
    if (thumbnails.empty())
        co_return;
    try {
        // A draft that is never committed: its name is no other file's, and it goes on every path.
        std::optional<AtomicFile> download;
        // `address` points into `source`, so it must not be used after the assignment that ends
        // this block.
        if (const auto* address = std::get_if<QUrl>(&source)) {
            download.emplace(folder.FileNamed(thumbnails.front().Name));
            co_await HttpHelper::DownloadPictureAsync(*address, download->Draft());
            source = download->Draft();
        }
        for (const Thumbnail& thumbnail : thumbnails) {
            co_await ImagingHelper::CreateThumbnailAsync(folder, std::get<File>(source), thumbnail.Name,
                                                         thumbnail.Size);
        }
    } catch (const std::exception& error) {
        Report(error, codes);
    }
}

void DailyPicture::ReportRemovedMeanwhile() const
{
    PrintError(SolvaneApp::Format(
        "Another run removed '{0}' from the cache before it could be stored; the next run fetches it again.",
        FileName()));
}

void DailyPicture::Report(const std::exception& error, FailureCodes codes) const
{
    // The exception's type alone picks the code, so a download that fails anywhere in the work is
    // told from a failure to decode or write.
    const bool isDownload = dynamic_cast<const DownloadException*>(&error) != nullptr;
    const char* linkName = PictureType() == PictureType::Bing ? "CopyrightLink" : "DescriptionLink";
    Properties properties{{"OptimalPictureSize", SettingValue(OptimalPictureSize()).ToString()},
                          {PictureRecordKeys::DefaultPictureUrl, m_defaultPictureUrl.toString()},
                          {"Description", m_description},
                          {linkName, m_descriptionLink.toString()},
                          {"StartDate", m_createDate.toString(Qt::ISODate)},
                          {"ExpireDate", m_expireDate.toString(Qt::ISODate)},
                          {"HasNotificationHint", ToText(HasNotificationHint())}};
    if (codes.NamesFile && !isDownload)
        properties.Set("AssociatedFile", CacheUrl(FileName()).toLocalFile());
    Telemetry::TrackException(error, isDownload ? codes.Download : codes.Other, properties);
}

} // namespace Orvinel::SolvaneApp::Imaging
