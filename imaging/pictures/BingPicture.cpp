#include "imaging/pictures/BingPicture.h"

#include "core/http/HttpHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/PictureRecordKeys.h"
#include "imaging/pictures/ReplyJson.h"
#include "imaging/processing/ImagingHelper.h"
#include "imaging/providers/BingPictureProvider.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/storage/AtomicFile.h"
#include "platform/system/Clock.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Data;
using namespace Platform;

namespace {

/// The archive answers a request for a larger picture than it has with one of this length.
constexpr int FullHdLength = 1920;

bool ExceedsFullHd(QSize size)
{
    return size.width() > FullHdLength || size.height() > FullHdLength;
}

const QRegularExpression& ResolutionPart()
{
    static const QRegularExpression Pattern(R"(_(\d+x\d+|UHD)\.)");
    return Pattern;
}

QString GetBingFileName(const QUrl& address)
{
    if (!EqualsIgnoringCase(address.fileName(), "th"))
        return address.fileName();
    const QString id = HttpHelper::QueryDictionary(address).Get("id");
    return id.startsWith("OHR.", Qt::CaseInsensitive) ? id.mid(4) : id;
}

/// Reads "yyyyMMddHHmm". The halves are read apart, or a time that the local zone skips in spring would not be valid.
QDateTime ParseUniversalTime(const QString& text)
{
    QDateTime moment(QDate::fromString(text.left(8), "yyyyMMdd"), {}, Qt::UTC);
    const QTime time = QTime::fromString(text.mid(8), "HHmm");
    if (text.size() != 12 || !moment.isValid() || !time.isValid())
        throw FormatError(Format("'{0}' is not a date and time.", text));
    moment.setTime(time);
    return moment;
}

} // namespace

BingPicture::BingPicture(const nlohmann::json& entry, QSize optimalSize, QString market)
    : DailyPicture(BingPictureProvider::Formats(), optimalSize)
    , m_market(std::move(market))
{
    const QString host = "https://" + BingPictureProvider::Host();
    const QString url = TextOf(entry, "url");
    const bool isRelative = !url.startsWith("http", Qt::CaseInsensitive);
    m_defaultPictureUrl = AbsoluteUrl(isRelative ? host + url : url);
    CheckedIdentifier(BingPicture::FileName());

    m_title = TextOf(entry, "title");
    m_description = TextOf(entry, "copyright");
    // Some markets link to a search on the archive's own host, others to "javascript:void(0)".
    const QString link = TextOf(entry, "copyrightlink");
    m_descriptionLink = WebLink(link.startsWith('/') ? host + link : link);
    m_createDate = ParseUniversalTime(TextOf(entry, "fullstartdate"));
    m_expireDate = ParseUniversalTime(TextOf(entry, "enddate") + m_createDate.time().toString("HHmm"));
}

BingPicture::BingPicture(const SettingRecord& data)
    : DailyPicture(BingPictureProvider::Formats(), data)
    , m_market(data.Get(PictureRecordKeys::Market).TryAs<QString>().value_or(""))
{
    // As a reply's picture is, since the cache's files are named after it.
    CheckedIdentifier(BingPicture::FileName());
}

std::shared_ptr<Picture> BingPicture::Clone() const
{
    return std::make_shared<BingPicture>(*this);
}

SettingRecord BingPicture::Save() const
{
    SettingRecord data = DailyPicture::Save();
    data.Set(PictureRecordKeys::Market, m_market);
    return data;
}

QUrl BingPicture::UrlWithKey(const QString& key) const
{
    return QUrl(m_defaultPictureUrl.toString(QUrl::FullyEncoded).replace(ResolutionPart(), '_' + key + '.'));
}

QString BingPicture::FileName() const
{
    return GetBingFileName(UrlWithKey(m_format.Key));
}

QString BingPicture::DerivedFileName(const QString& marker) const
{
    QString name = FileName();
    // Without a resolution part to replace, the name would be the main file's own.
    return name.contains(ResolutionPart()) ? name.replace(ResolutionPart(), '.' + marker + '.')
                                           : WithMarker(name, marker);
}

bool BingPicture::IsExpiredAndNotAvailable() const
{
    return Clock::Now() > m_createDate.addDays(8);
}

bool BingPicture::IsFormatUncertain() const
{
    return m_format.Key == "UHD" || m_format.Key == "1920x1200";
}

DailyPicture::FailureCodes BingPicture::CacheFailureCodes() const
{
    return {.Download = ExceptionCode::BPI003, .Other = ExceptionCode::BPI002};
}

QCoro::Task<bool> BingPicture::FillCacheAsync(Folder folder, CacheRefresh refresh)
{
    const bool isAvailable = !IsExpiredAndNotAvailable();
    if (isAvailable) {
        // A copy does the searching, so that nobody meets this record naming a file that is not there.
        const auto trial = std::make_shared<BingPicture>(*this);
        if (refresh.force)
            trial->SetOptimalPictureSize(OptimalPictureSize());
        co_await trial->ObtainFileAsync(folder, refresh);
        ChangeFormat(trial->m_format);
    }

    const auto file = CachedFile(FileName());
    if (!file) {
        // It has just been downloaded, and nobody else asks for it until it is stored.
        if (isAvailable)
            ReportRemovedMeanwhile();
        else
            PrintError(SolvaneApp::Format("The archive no longer offers the picture of {0}, and no copy of it is kept.",
                                          CreateDate().toString(Qt::ISODate)));
        co_return false;
    }
    if (!co_await RenderAsync(folder, *file, refresh))
        co_return false;

    if (isAvailable) {
        co_await MakeThumbnailsAsync(folder, WantedNotificationPreview(), UrlWithKey("800x480"),
                                     {.Download = ExceptionCode::BPI007, .Other = ExceptionCode::BPI006});
    }
    co_return true;
}

void BingPicture::ChangeFormat(const PictureFormat& format)
{
    if (format == m_format)
        return;
    const QString oldName = FileName();
    m_format = format;
    // A target knows its picture by the file name, which holds the format.
    UpdateStoredRecords([&](PictureBase& stored) {
        if (stored.FileName() != oldName)
            return false;
        dynamic_cast<BingPicture&>(stored).m_format = format;
        return true;
    });
}

QCoro::Task<> BingPicture::ObtainFileAsync(Folder folder, CacheRefresh refresh)
{
    // Forced, only a copy that is not whole is fetched again: the archive would send the same picture.
    bool isWanted = refresh.refetch || (refresh.force ? !co_await IsKeptWholeAsync() : !CachedFile(FileName()));
    while (isWanted) {
        try {
            co_await DownloadFileAsync(folder);
            co_return;
        } catch (const DownloadException& error) {
            const auto lower = BingPictureProvider::GetPreviousFormat(m_format.Size);
            if (!IsFormatUncertain() || !error.HasInternetAccess() || !lower)
                throw;
            m_format = *lower;
        }
        isWanted = !CachedFile(FileName());
    }
}

QCoro::Task<> BingPicture::DownloadFileAsync(Folder folder) const
{
    AtomicFile file(folder.FileNamed(FileName()));
    try {
        const QSize size = co_await DownloadAsync(file.Draft(), 2);
        if (m_format.Key == "UHD" && std::min(size.width(), size.height()) <= FullHdLength)
            throw DownloadException("The archive does not have the picture in UHD.");
    } catch (const FormatError&) {
        if (IsFormatUncertain())
            throw DownloadException("The archive sent a broken picture.", std::current_exception());
        throw;
    }
    co_await RunOnPool([&] { file.Commit(); });
}

QCoro::Task<QImage> BingPicture::LoadImageAsync(NetworkConstraint constraint)
{
    const QUrl firstAddress = PictureUrl();
    for (QSize size = OptimalPictureSize();;) {
        auto [bitmap, isSizeMissing] =
            co_await ImagingHelper::LoadImageOfSizeAsync(PictureUrl(), size, false, constraint);
        if (!bitmap.isNull() && (!ExceedsFullHd(size) || ExceedsFullHd(bitmap.size())))
            co_return bitmap;
        // A smaller size mends only a missing one. After a refusal, a time-out, a server error or a body that is no
        // picture, every size would fail the same way, each after its own attempts, while the user waits.
        if (bitmap.isNull() && !isSizeMissing)
            break;

        const auto lower = BingPictureProvider::GetPreviousFormat(size);
        if (!lower)
            break;
        m_format = *lower;
        size = lower->Size;
    }
    Telemetry::TrackException(
        Exception(SolvaneApp::Format("The archive gave the picture in no size that could be shown: {0}",
                                     firstAddress.toString())),
        ExceptionCode::BPI008);
    co_return QImage();
}

} // namespace Orvinel::SolvaneApp::Imaging
