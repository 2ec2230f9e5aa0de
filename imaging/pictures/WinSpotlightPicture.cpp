/*
 * Turns an entry of the Windows Spotlight reply, or a stored record, into a daily picture and
 * fills its cache folder. Both constructors settle the addresses and identifiers before checking
 * the file name, which is built from them. When a download is needed, it goes to a draft, which is
 * committed as it is or reduced to the format; the rendering and the thumbnails follow from there.
 * Save writes the identifiers, size and landscape address in the form the record constructor
 * reads.
 */
#include "imaging/pictures/WinSpotlightPicture.h"

#include "core/Extensions.h"
#include "core/Texts.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/PictureRecordKeys.h"
#include "imaging/pictures/ReplyJson.h"
#include "imaging/processing/ImagingHelper.h"
#include "imaging/providers/WinSpotlightPictureProvider.h"
#include "platform/base/Async.h"
#include "platform/system/Clock.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Platform;

namespace {

constexpr char PictureUrlKey[] = "PictureUri"; // a report key, spelt as reports always had it

/// An entry holds its item as text, at times with stray backslashes.
nlohmann::json ParseItem(const nlohmann::json& entry)
{
    QString text = TextOf(entry, "item");
    // With exceptions turned off, a failed parse gives a value that is no object. Backslashes are
    // dropped only after that, since in well-formed JSON they are escapes, as before a quote
    // inside a title.
    if (auto item = nlohmann::json::parse(text.toStdString(), nullptr, false); item.is_object())
        return item;
    return ParseReplyText(text.remove('\\'));
}

int NumberOf(const nlohmann::json& object, const char* name)
{
    const QString text = TextOf(object, name);
    bool isNumber = false;
    // "1920" gives 1920, while an empty text or "19.5" throws, which ends the construction of the
    // picture.
    const int number = text.toInt(&isNumber);
    if (!isNumber)
        throw FormatError(Format("'{0}' is not a whole number.", text));
    return number;
}

QString DescriptionOf(const nlohmann::json& ad)
{
    QString text = ad.contains("title_text") ? TextOf(MemberOf(ad, "title_text"), "tx") : QString();
    if (ad.contains("copyright_text"))
        text += Format(" ({0})", TextOf(MemberOf(ad, "copyright_text"), "tx"));
    return IsBlank(text) ? Texts::Get("NoAvailablePictureDescription") : text;
}

class IncorrectUrlException : public FormatError {
public:
    explicit IncorrectUrlException(const QUrl& address)
        : FormatError("Incorrect Windows Spotlight URI")
        , m_address(address)
    {
    }

    Properties Data() const override { return {{PictureUrlKey, m_address.toString()}}; }

private:
    QUrl m_address;
};

} // namespace

WinSpotlightPicture::WinSpotlightPicture(const nlohmann::json& entry, QSize optimalSize)
    : DailyPicture(WinSpotlightPictureProvider::Formats(), optimalSize)
{
    const nlohmann::json item = ParseItem(entry);
    const nlohmann::json& ad = MemberOf(item, "ad");
    const nlohmann::json& landscape = MemberOf(ad, "image_fullscreen_001_landscape");

    m_defaultLandscapePictureUrl = AbsoluteUrl(TextOf(landscape, "u"));
    m_defaultPictureUrl = m_defaultLandscapePictureUrl;
    QUrl otherUrl = AbsoluteUrl(TextOf(MemberOf(ad, "image_fullscreen_001_portrait"), "u"));
    // A square display counts as portrait. At 1080x1920 the portrait address becomes the default
    // and otherUrl takes the landscape one, so the identifiers below come out with the fitting
    // version first.
    if (optimalSize.width() <= optimalSize.height())
        std::swap(m_defaultPictureUrl, otherUrl);
    m_pictureIds = QStringList{GetPictureIdentifier(m_defaultPictureUrl), GetPictureIdentifier(otherUrl)};
    // The name is built from the first identifier and the default address, so both must be set by
    // now. The qualified call names this class's version, as a virtual call in a constructor would
    // not reach an override further down.
    CheckedIdentifier(WinSpotlightPicture::FileName());
    // This is the landscape size even when the portrait version was chosen above.
    m_nativePictureSize = {NumberOf(landscape, "w"), NumberOf(landscape, "h")};

    m_description = DescriptionOf(ad);
    if (ad.contains("title_destination_url")) {
        QString link = TextOf(MemberOf(ad, "title_destination_url"), "u");
        const QUrl address = AbsoluteUrl(link.remove("microsoft-edge:", Qt::CaseInsensitive));
        // As the stored record reads it again: a link that opens no web page is no link.
        m_descriptionLink = WebLink(address.toString(QUrl::FullyEncoded));
    }

    m_createDate = Clock::Now();
    // The last second of the period is left out: a period of 3600 seconds expires 3599 seconds
    // after the creation.
    m_expireDate =
        Extensions::SafeAddSeconds(m_createDate, NumberMemberOf(MemberOf(item, "prm"), "rotationPeriod") - 1);
}

WinSpotlightPicture::WinSpotlightPicture(const SettingRecord& data)
    : DailyPicture(WinSpotlightPictureProvider::Formats(), data)
    , m_nativePictureSize(data.Get(Data::PictureRecordKeys::NativePictureSize).As<QSize>())
{
    const QString ids = data.Get(Data::PictureRecordKeys::PictureIds).ToString();
    // Splitting a text that is not empty gives at least one entry, so the "1" for a record without
    // identifiers keeps front() valid in the file names.
    m_pictureIds = (ids.isEmpty() ? "1" : ids).split(';');
    const auto landscape = data.Get(Data::PictureRecordKeys::DefaultLandscapePictureUrl).TryAs<QString>();
    // A record without a landscape address falls back to the default picture, which may be the
    // portrait one.
    m_defaultLandscapePictureUrl = landscape ? AbsoluteUrl(*landscape) : m_defaultPictureUrl;
    // As a reply's picture is, since the cache's files are named after it.
    CheckedIdentifier(WinSpotlightPicture::FileName());
}

std::shared_ptr<Data::Picture> WinSpotlightPicture::Clone() const
{
    return std::make_shared<WinSpotlightPicture>(*this);
}

SettingRecord WinSpotlightPicture::Save() const
{
    SettingRecord data = DailyPicture::Save();
    data.Set(Data::PictureRecordKeys::PictureIds, m_pictureIds.join(';'));
    data.Set(Data::PictureRecordKeys::NativePictureSize, m_nativePictureSize);
    data.Set(Data::PictureRecordKeys::DefaultLandscapePictureUrl,
             m_defaultLandscapePictureUrl.toString(QUrl::FullyEncoded));
    return data;
}

QString WinSpotlightPicture::GetPictureIdentifier(const QUrl& address)
{
    // Captures the folders between the host and the last slash. The path /a/b/c.jpg gives "a/b"
    // and so the identifier "c.jpg"; /abc/c.jpg gives "abc"; /assets/c.jpg gives "c.jpg" again. An
    // address that is not https, or has no folder, does not match and throws.
    static const QRegularExpression Folders("https://.[^/]*/(.*)/.*");
    const QRegularExpressionMatch match = Folders.match(address.toString());
    if (!match.hasMatch()) {
        Telemetry::TrackException(IncorrectUrlException(address), ExceptionCode::WPI006);
        throw IncorrectUrlException(address);
    }
    // A single folder is named after its picture, unless it is the shared one.
    const QString folders = match.captured(1);
    return CheckedIdentifier(folders.contains('/') || EqualsIgnoringCase(folders, "assets") ? address.fileName()
                                                                                            : folders);
}

QString WinSpotlightPicture::Extension() const
{
    const QString extension = File(m_defaultPictureUrl.fileName()).FileType();
    // A file name with no extension, or with no more than a dot, is treated as a JPEG.
    return extension.size() > 1 ? extension : ".jpg";
}

QString WinSpotlightPicture::FileName() const
{
    // The format's key keeps the sizes of one picture apart in the cache.
    return m_pictureIds.front() + '_' + m_format.Key + Extension();
}

QString WinSpotlightPicture::DerivedFileName(const QString& marker) const
{
    // There is no format key here, so the name stays the same when the format changes.
    return m_pictureIds.front() + '.' + marker + Extension();
}

DailyPicture::FailureCodes WinSpotlightPicture::CacheFailureCodes() const
{
    return {.Download = ExceptionCode::WPI003, .Other = ExceptionCode::WPI002, .NamesFile = true};
}

QCoro::Task<bool> WinSpotlightPicture::FillCacheAsync(Folder folder, Data::CacheRefresh refresh)
{
    const File file = folder.FileNamed(FileName());
    const bool isNative = m_nativePictureSize == m_format.Size;

    // The derived files are made from the full-size download, which lives no longer than that takes.
    File source = file;
    // Declared outside the branch because source may name its draft until the thumbnails are made.
    std::optional<AtomicFile> download;
    // Forced, only a copy that is not whole is fetched again: the service would send the same picture.
    if (refresh.refetch || (refresh.force ? !co_await IsKeptWholeAsync() : !CachedFile(FileName()))) {
        download.emplace(file);
        co_await DownloadAsync(download->Draft(), 3);
        if (isNative) {
            // The download already has the format's size, so it becomes the cached file itself and
            // source keeps pointing at it.
            co_await RunOnPool([&] { download->Commit(); });
        } else {
            // With a native size of 1920x1080 and a format of 1366x768, the cached file gets the
            // reduced copy, while the later steps read the larger draft. The draft itself is not
            // committed.
            source = download->Draft();
            if (!co_await ReduceAsync(source, file))
                co_return false;
        }
    }
    if (!co_await RenderAsync(folder, source, refresh))
        co_return false;

    const std::vector<Thumbnail> thumbnails = WantedNotificationPreview();
    std::variant<File, QUrl> landscape = m_defaultLandscapePictureUrl;
    // The local file can stand for the landscape version only if it has the native size and is not
    // upright. Otherwise the thumbnails get the address of the landscape version.
    if (isNative && m_format.Size.width() >= m_format.Size.height())
        landscape = source;
    co_await MakeThumbnailsAsync(folder, thumbnails, landscape,
                                 {.Download = ExceptionCode::WPI005, .Other = ExceptionCode::WPI004});
    co_return true;
}

QCoro::Task<bool> WinSpotlightPicture::ReduceAsync(File source, File destination) const
{
    // The picture is written to a draft and committed last, so a failed reduction returns false
    // without replacing the destination, and the file appears there with its metadata already in
    // it.
    AtomicFile reduced(destination);
    if (!co_await ImagingHelper::CopyLocalAndOptimizePictureSizeAsync(source, reduced.Draft(), {.Size = m_format.Size}))
        co_return false;
    // An export copies this file, and a rendering carries no metadata.
    co_await StorageHelper::AddImageMetadataAsync(reduced.Draft(), GetExifMetadata());
    co_await RunOnPool([&] { reduced.Commit(); });
    co_return true;
}

QCoro::Task<QImage> WinSpotlightPicture::LoadImageAsync(NetworkConstraint constraint)
{
    // This loads from the address rather than from the cache, stretched to the optimal size. With
    // no network or after a failed download the image is null.
    return ImagingHelper::LoadImageAsync(m_defaultPictureUrl, OptimalPictureSize(), true, constraint);
}

} // namespace Orvinel::SolvaneApp::Imaging
