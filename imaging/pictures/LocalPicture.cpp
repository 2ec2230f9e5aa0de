#include "imaging/pictures/LocalPicture.h"

#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/PictureRecordKeys.h"
#include "data/settings/Settings.h"
#include "imaging/processing/ImagingHelper.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/desktop/Desktop.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Data;
using namespace Platform;

LocalPicture::LocalPicture(const File& file, QSize displaySize, PersonalizationTarget target)
    : m_fileName(SolvaneApp::Format("{0}_{1}{2}", file.ParentId(), static_cast<int>(target), file.FileType()))
    , m_target(target)
{
    PictureBase::SetOptimalPictureSize(displaySize);
    PictureBase::SetLocalFilePath(file.Url());
    m_createDate = Clock::Now();
    // It has no validity of its own: the slideshow's timing says when it goes.
    m_expireDate = QDate(1970, 1, 1).startOfDay();
}

LocalPicture::LocalPicture(const SettingRecord& data)
    : PictureBase(data)
    , m_fileName(data.Get(PictureRecordKeys::FileName).TryAs<QString>().value_or(""))
{
    // The copy is written under this name in the cache folder, and a record edited by hand must not lead out of it.
    if (!m_fileName.isEmpty() && !IsPlainName(m_fileName))
        throw FormatError(SolvaneApp::Format("'{0}' is not fit to name a picture.", m_fileName));
}

std::shared_ptr<Picture> LocalPicture::Clone() const
{
    return std::make_shared<LocalPicture>(*this);
}

SettingRecord LocalPicture::Save() const
{
    SettingRecord data = PictureBase::Save();
    data.Set(PictureRecordKeys::FileName, m_fileName);
    return data;
}

QCoro::Task<std::optional<File>> LocalPicture::InitializeLocalCacheAsync(AlbumFile file)
{
    const auto self = shared_from_this();
    const auto folder = OpenCacheFolder(PictureType());
    if (!folder)
        co_return std::nullopt;

    // The name may be the current picture's, so the copy takes it only once it has proved sound.
    AtomicFile copy(folder->FileNamed(m_fileName));
    if (!co_await file.CopyIntoAsync(&copy))
        co_return std::nullopt;
    // The copy is named after its target, which alone shows it, so the check decodes only what that target's fit keeps.
    const auto fit = m_target ? std::optional(Settings::For(*m_target).Get(TargetRows::Fit)) : std::nullopt;
    // The disk, the decoder and the metadata's library each take their time, so they are waited for together. The
    // desktop that is to show the picture gets ready meanwhile.
    if (m_target)
        Desktop::Prepare();
    // A copy that a full disk keeps from the disk fails quietly, as one that cannot be written does, whatever the
    // check makes of it.
    bool isSynced = true;
    const auto sync = [](AtomicFile* synced, bool* isDone) -> QCoro::Task<> {
        *isDone = co_await AlbumFile::SyncCopyAsync(synced);
    };
    try {
        co_await WhenAll(sync(&copy, &isSynced),
                         ImagingHelper::CheckPictureAsync(copy.Draft(), OptimalPictureSize(), fit),
                         InitializeMetadataAsync(copy.Draft()));
    } catch (const std::exception&) {
        if (isSynced)
            throw;
    }
    if (!isSynced)
        co_return std::nullopt;
    co_await RunOnPool([&] { copy.CommitSynced(); });

    co_return co_await InitializeLocalCacheAsync(CacheRefresh{.force = true});
}

QCoro::Task<std::optional<File>> LocalPicture::InitializeLocalCacheAsync(CacheRefresh refresh)
{
    const auto self = shared_from_this();
    try {
        if (const auto copy = CachedFile(m_fileName); copy && co_await RenderAsync(copy->Parent(), *copy, refresh))
            co_return copy;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::LPI002,
                                  {{"PictureFileName", m_fileName},
                                   {"ThrowByDisplaySizeChange", ToText(refresh.throwByDisplaySizeChange)},
                                   {"Force", ToText(refresh.force)},
                                   {"Folder", RootDirectoryPath()}});
    }
    co_return std::nullopt;
}

QCoro::Task<> LocalPicture::InitializeMetadataAsync(File file)
{
    const Properties metadata =
        co_await StorageHelper::GetImageMetadataAsync(file, {"System.Copyright", "System.Title", "System.Subject"});
    const QString title = metadata.Get("System.Title");
    const QString subject = metadata.Get("System.Subject");
    const QString copyright = metadata.Get("System.Copyright");

    m_title = EqualsIgnoringCase(title, subject) ? QString() : title;
    m_description =
        subject.isEmpty() || copyright.isEmpty() ? subject : SolvaneApp::Format("{0} (© {1})", subject, copyright);
}

QCoro::Task<QImage> LocalPicture::GetImageAsync(NetworkConstraint)
{
    const auto self = shared_from_this();
    const auto copy = CachedFile(m_fileName);
    co_return copy ? co_await ReadBitmapAsync(*copy) : QImage();
}

} // namespace Orvinel::SolvaneApp::Imaging
