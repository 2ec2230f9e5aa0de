/*
 * Carries what all kinds of pictures share: the stored record, the texts shown with a picture and
 * its files in the cache. `DownloadAsync` brings a picture into a draft, `RenderAsync` makes the
 * fitted file of each target from the kept one, and `MakePreviewsAsync` derives the previews. File
 * names tie these steps together: `FittedFileName` builds them from the target's settings, so a
 * changed fit leads to a new name and a missing file. An empty name says that the target does not
 * show the picture. The settings hold the current pictures, and changes to a stored record must be
 * written back there.
 */
#include "imaging/pictures/PictureBase.h"

#include "core/Texts.h"
#include "core/http/HttpHelper.h"
#include "core/storage/AlbumWalker.h"
#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/PictureFits.h"
#include "data/pictures/PictureRecordKeys.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "imaging/pictures/PictureExport.h"
#include "imaging/pictures/PictureLoader.h"
#include "imaging/pictures/StoredTextOverlay.h"
#include "imaging/pictures/TargetPictures.h"
#include "imaging/processing/ImagingHelper.h"
#include "platform/base/Async.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/Clock.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Data;
using namespace Platform;

namespace {

// In milliseconds, 172,800,000 of them, to match what `msecsTo` returns in `IsExpired`.
constexpr std::chrono::milliseconds LongestValidity = std::chrono::days(2);

// These are identifiers, not texts: `SharingTitle` looks its own up, while the other two are
// handed out as they are.
struct TextIds {
    const char* Sharing;
    const char* NotificationTitle;
    const char* Alternative;
};

const TextIds& TextIdsOf(PictureType type)
{
    // In the order of the enumeration.
    static constexpr TextIds Table[] = {
        {"ShareDailyBingImage", "ToastDailyBingImageTitle", "AltBingImage"},
        {"ShareDailyWinSpotlightImage", "ToastDailyWinSpotlightImageTitle", "AltWinSpotlightImage"},
        {"ShareLocalImage", "ToastLocalImageTitle", "AltLocalImage"},
    };
    // The enumeration's value is the index, so a new type needs a row of its own here and in
    // `CodesOf`, or this reads past the end.
    return Table[static_cast<int>(type)];
}

// Pairs with the constructor, which reads these fields with `TryAs` and turns an absent text back
// into an empty one.
SettingValue TextOrNull(const QString& text)
{
    return text.isEmpty() ? SettingValue() : SettingValue(text);
}

// The codes for a cache folder that cannot be opened, a file that cannot be read and a file that
// is not there. Only the first type tells the last two apart; the others repeat one code.
struct CacheCodes {
    ExceptionCode Folder;
    ExceptionCode Bitmap;
    ExceptionCode BitmapNotFound;
};

const CacheCodes& CodesOf(PictureType type)
{
    using enum ExceptionCode;
    // In the order of the enumeration.
    static constexpr CacheCodes Table[] = {
        {BPR003, BPI001, BPI009}, {SPR004, WPI001, WPI001}, {LRP002, LPI001, LPI001}};
    return Table[static_cast<int>(type)];
}

Folder CacheFolder(PictureType type)
{
    // Only names the folder. Creating it is left to `OpenCacheFolder`.
    return XdgFolders::Local().FolderNamed(GeneralSettings::RootDirectoryPath(type));
}

/// A paused target keeps its daily picture, also when it is switched to the other service.
bool IsKeptByPause(PictureType type, const TargetSettings& settings)
{
    const PictureSourceOption option = settings.Get(TargetRows::Source);
    const auto pauseEnd = settings.Get(TargetRows::PauseEnd);
    // A pause that has run out counts as none. A target switched to a source other than the two
    // services no longer holds on to its daily picture either.
    return type != PictureType::Local && pauseEnd && *pauseEnd > Clock::Now()
        && (option == PictureSourceOption::Bing || option == PictureSourceOption::WindowsSpotlight);
}

PictureOptimizeOptions RenderingOptions(PersonalizationTarget target, const QString& caption)
{
    const TargetSettings& settings = Settings::For(target);
    PictureOptimizeOptions options{.Size = Settings::GeneralSettings().DisplaySize(),
                                   .Fit = settings.Get(TargetRows::Fit),
                                   .FillColor = settings.Get(TargetRows::FillColor)};
    // The caption affects the rendering only through the overlay. Hence `FittedFileName` lets two
    // targets share a file only without one.
    if (settings.Get(TargetRows::HasOverlay))
        options.TextOverlay = StoredTextOverlay(target, caption);
    return options;
}

/// A target's preview has the display's size, as the fitted file does, so there is nothing to render or even to write.
QCoro::Task<bool> CopyPreviewAsync(File fitted, File preview)
{
    try {
        // The references stay good, as this coroutine and its parameters remain until the pool is
        // done.
        co_await RunOnPool([&] { LinkAtomically(fitted, preview); });
        co_return true;
    } catch (const std::exception& error) {
        if (AlbumWalker::IsWorthReporting(error)) {
            Telemetry::TrackException(error, ExceptionCode::IHP001,
                                      {{"Source.Path", fitted.Path()}, {"Destination.Path", preview.Path()}});
        } else {
            Telemetry::HoldBack(error, ExceptionCode::IHP001);
        }
        // A preview that cannot be made is no failure of the rendering; the caller just learns
        // that there is no new one.
        co_return false;
    }
}

} // namespace

PictureBase::PictureBase(const SettingRecord& data)
    : m_title(data.Get(PictureRecordKeys::Title).TryAs<QString>().value_or(""))
    , m_description(data.Get(PictureRecordKeys::Description).TryAs<QString>().value_or(""))
    , m_createDate(data.Get(PictureRecordKeys::StartDate).As<QDateTime>())
    , m_expireDate(data.Get(PictureRecordKeys::EndDate).As<QDateTime>())
    , m_optimalPictureSize(data.Get(PictureRecordKeys::OptimalPictureSize).As<QSize>())
    , m_hasNotificationHint(data.Get(PictureRecordKeys::HasNotificationHint).As<bool>())
{
    // The two addresses are treated differently: a link that is not a web address is dropped,
    // while a local path that is not absolute makes the whole record fail with `FormatError`.
    if (const auto link = data.Get(PictureRecordKeys::DescriptionLink).TryAs<QString>())
        m_descriptionLink = WebLink(*link);
    if (const auto path = data.Get(PictureRecordKeys::LocalFilePath).TryAs<QString>())
        m_localFilePath = AbsoluteUrl(*path);
}

SettingRecord PictureBase::Save() const
{
    return {
        {PictureRecordKeys::OptimalPictureSize, m_optimalPictureSize},
        {PictureRecordKeys::Type, static_cast<int32_t>(PictureType())},
        {PictureRecordKeys::Title, TextOrNull(m_title)},
        {PictureRecordKeys::Description, TextOrNull(m_description)},
        {PictureRecordKeys::DescriptionLink, TextOrNull(m_descriptionLink.toString(QUrl::FullyEncoded))},
        {PictureRecordKeys::StartDate, m_createDate},
        {PictureRecordKeys::EndDate, m_expireDate},
        {PictureRecordKeys::HasNotificationHint, m_hasNotificationHint},
        {PictureRecordKeys::LocalFilePath, TextOrNull(m_localFilePath.toString(QUrl::FullyEncoded))},
    };
}

std::shared_ptr<PictureProvider> PictureBase::Provider() const
{
    return PictureLoader::GetProvider(PictureType(), PersonalizationTarget::None);
}

bool PictureBase::IsExpired() const
{
    const QDateTime now = Clock::Now();
    // Also true for a picture whose time has not come, and for one with an implausibly long
    // validity: one that runs for three days counts as expired from its first moment. The two end
    // points themselves are still valid. A `LocalPicture` made from a file ends in 1970 and so is
    // always expired.
    return m_createDate > now || m_expireDate < now || m_createDate.msecsTo(m_expireDate) > LongestValidity.count();
}

QString PictureBase::FormattedDescription() const
{
    const QString title = m_title.trimmed();
    const QString description = m_description.trimmed();
    // With one of the two empty, joining them yields the other without a separator.
    if (title.isEmpty() || description.isEmpty())
        return title + description;
    // "Who is there?" and "An owl" become "Who is there? An owl", while "Lake" and "At dawn"
    // become "Lake. At dawn". The title is not empty here, as `back()` requires.
    return title + (QStringView(u".:,;!?").contains(title.back()) ? " " : ". ") + description;
}

QString PictureBase::SharingTitle() const
{
    return Core::Texts::Get(TextIdsOf(PictureType()).Sharing);
}

QString PictureBase::NotificationTitleIdentifierName() const
{
    return TextIdsOf(PictureType()).NotificationTitle;
}

QString PictureBase::AltIdentifierName() const
{
    return TextIdsOf(PictureType()).Alternative;
}

QString PictureBase::Resolution() const
{
    const auto format = Format();
    return format ? SolvaneApp::Format("{0} x {1}", format->Size.width(), format->Size.height()) : QString();
}

QString PictureBase::FormattedResolution() const
{
    // Must stay in descending order, since the first bound that the longer side reaches wins. So
    // 2560 x 1440 is labelled "1080p", as is an upright 1080 x 1920, and anything below 1280 falls
    // back to the plain resolution.
    static constexpr std::pair<int, const char*> Labels[] = {{3840, "UHD"}, {1920, "1080p"}, {1280, "720p"}};

    const QSize size = Format().value_or(PictureFormat{}).Size;
    for (const auto& [longSide, label] : Labels) {
        if (std::max(size.width(), size.height()) >= longSide)
            return label;
    }
    return Resolution();
}

// For addresses that a picture cannot do without, so a bad one throws. `WebLink` is the lenient
// counterpart.
QUrl PictureBase::AbsoluteUrl(const QString& text)
{
    QUrl address(text);
    if (!address.isValid() || address.isRelative())
        throw FormatError(SolvaneApp::Format("'{0}' is not an absolute address.", text));
    return address;
}

QUrl PictureBase::WebLink(const QString& text)
{
    const QUrl address(text);
    const bool isWeb = address.isValid() && !address.host().isEmpty()
        && (EqualsIgnoringCase(address.scheme(), "https") || EqualsIgnoringCase(address.scheme(), "http"));
    return isWeb ? address : QUrl();
}

void PictureBase::UpdateStoredRecords(const std::function<bool(PictureBase&)>& change) const
{
    // Despite its name this does the work: it applies `change` to the stored picture and passes on
    // whether that altered anything. Only the type is compared here, so `change` must find out for
    // itself whether it was given a record of the picture it means.
    const auto isChanged = [&](const std::shared_ptr<Picture>& stored) {
        return stored && stored->PictureType() == PictureType() && change(dynamic_cast<PictureBase&>(*stored));
    };

    // A local picture has no daily source, only the records of the targets. For the others up to
    // three records are visited, and each is written back only if it changed.
    if (PictureType() != PictureType::Local) {
        DailySourceSettings& source = Settings::For(PictureType());
        if (const auto stored = source.CurrentImage(); isChanged(stored))
            source.SetCurrentImage(stored);
    }
    for (const PersonalizationTarget target : BothTargets) {
        if (const auto stored = CurrentPictureOf(target, PictureType()); isChanged(stored))
            SetCurrentPictureOf(target, PictureType(), stored);
    }
}

// The files in the cache.

std::optional<Folder> OpenCacheFolder(PictureType type)
{
    // A failure is reported here under the type's own code, so callers can give up quietly on an
    // empty result.
    try {
        return CacheFolder(type).Create();
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, CodesOf(type).Folder);
        return {};
    }
}

QString PictureBase::RootDirectoryPath() const
{
    return GeneralSettings::RootDirectoryPath(PictureType());
}

QString PictureBase::WithMarker(const QString& name, const QString& marker)
{
    // The marker goes before the last dot: "a.b.jpg" with "toast" becomes "a.b.toast.jpg". A name
    // without a dot gets it at the end.
    const qsizetype dot = name.lastIndexOf('.');
    return QString(name).insert(dot < 0 ? name.size() : dot, '.' + marker);
}

// The conditions look at the picture's own `FileName()` and not at `name`, so they hold alike for
// the picture's file and for its preview.
QString PictureBase::FittedFileName(PersonalizationTarget target, const QString& name) const
{
    const TargetSettings& settings = Settings::For(target);
    if (!IsShownBy(PictureType(), settings.Get(TargetRows::Source)) && !IsKeptByPause(PictureType(), settings))
        return {};
    // A picture that the target has since replaced gets no name, so nothing more is rendered for
    // it.
    if (const auto current = CurrentPictureOf(target, PictureType()); !current || current->FileName() != FileName())
        return {};

    // Without a caption, two targets with the same fit and the same colour around the picture share one file.
    const PictureFitOption fit = settings.Get(TargetRows::Fit);
    // A fit of value 2 with the colour #ff8000 and an overlay on the lock screen turns "x.jpg"
    // into "x.2-ff8000.l.jpg". Black, or a fit that needs no colour, leaves the colour out. What
    // the overlay says is not part of the name, so a change to it has to force a new rendering.
    QString marker = ToText(static_cast<int>(fit));
    if (NeedsFillColor(fit) && settings.Get(TargetRows::FillColor) != Qt::black)
        marker += '-' + settings.Get(TargetRows::FillColor).name().mid(1);
    if (settings.Get(TargetRows::HasOverlay))
        marker += target == PersonalizationTarget::Background ? ".b" : ".l";
    return WithMarker(name, marker);
}

QString PictureBase::BackgroundFileName() const
{
    return FittedFileName(PersonalizationTarget::Background, FileName());
}

QString PictureBase::LockScreenFileName() const
{
    return FittedFileName(PersonalizationTarget::Lockscreen, FileName());
}

QString PictureBase::PreviewBackgroundFileName() const
{
    return FittedFileName(PersonalizationTarget::Background, PreviewFileName());
}

QString PictureBase::PreviewLockScreenFileName() const
{
    return FittedFileName(PersonalizationTarget::Lockscreen, PreviewFileName());
}

QUrl PictureBase::CacheUrl(const QString& name) const
{
    return IsPlainName(name) ? CacheFolder(PictureType()).FileNamed(name).Url() : QUrl();
}

std::optional<File> PictureBase::CachedFile(const QString& name) const
{
    if (!IsPlainName(name))
        return {};
    const File file = CacheFolder(PictureType()).FileNamed(name);
    // A file without content is treated as missing, so callers make it again instead of trying to
    // read it.
    return file.Size() > 0 ? std::optional(file) : std::nullopt;
}

QCoro::Task<std::optional<File>> PictureBase::GetBackgroundFileAsync()
{
    co_return CachedFile(BackgroundFileName());
}

QCoro::Task<std::optional<File>> PictureBase::GetLockScreenFileAsync()
{
    co_return CachedFile(LockScreenFileName());
}

QCoro::Task<> PictureBase::UpdateCacheIfNeededAsync(CacheRefresh refresh)
{
    co_await InitializeLocalCacheAsync(refresh);
}

void PictureBase::UpdateCacheIfNeeded()
{
    // Nobody waits for this, so the coroutine itself must keep the picture alive. `DailyPicture`
    // and `LocalPicture` do so with `shared_from_this()`.
    RunDetached(InitializeLocalCacheAsync({}));
}

QCoro::Task<bool> PictureBase::RenderAsync(Folder folder, File source, CacheRefresh refresh)
{
    // A changed overlay leaves the file names as they are, so the files that exist would pass for
    // current unless they are made anew.
    const bool force = refresh.force || refresh.throwByOverlayChange;

    bool isComplete = true;
    QStringList rendered;
    for (const PersonalizationTarget target : BothTargets) {
        const QString name = FittedFileName(target, FileName());
        // Skips a target that does not show the picture, a file that the other target has just had
        // made under the same name, and, unless forced, a file that is already there. Without the
        // second test a forced refresh would render a shared file twice.
        if (name.isEmpty() || rendered.contains(name) || (!force && CachedFile(name)))
            continue;
        if (co_await ImagingHelper::CreateThumbnailAsync(folder, source, name,
                                                         RenderingOptions(target, FormattedDescription()), {}))
            rendered << name;
        else
            isComplete = false;
    }
    // One target's failure does not keep the other from its file, but the previews wait until both
    // are served. The files that were made stay, so an unforced later run only makes the missing
    // ones.
    if (!isComplete)
        co_return false;

    const bool hasNewPreview = co_await MakePreviewsAsync(folder, source, force, rendered);
    // Listeners hear of it only when a change of the display or the overlay led to a new preview,
    // not after an ordinary fill. The argument tells them which of the two it was.
    if (hasNewPreview && (refresh.throwByDisplaySizeChange || refresh.throwByOverlayChange))
        SettingsEvents::PicturePreviewChanging.Raise(refresh.throwByDisplaySizeChange);
    co_return true;
}

QCoro::Task<bool> PictureBase::MakePreviewsAsync(Folder folder, File source, bool force, QStringList newFittedNames)
{
    bool hasNewPreview = false;
    // A local picture gets no small version of its own, only the previews of the targets below.
    if (PictureType() != PictureType::Local && (force || !CachedFile(PreviewFileName()))) {
        const QSize size = Settings::GeneralSettings().DisplayPreviewSize().toSize();
        hasNewPreview = co_await ImagingHelper::CreateThumbnailAsync(folder, source, PreviewFileName(), size);
    }

    for (const PersonalizationTarget target : BothTargets) {
        // When both targets share one fitted file, the first takes its name off the list and makes
        // the preview. The second then finds that preview in place and does nothing, unless the
        // first attempt failed.
        const auto fitted = CachedFile(FittedFileName(target, FileName()));
        const QString name = FittedFileName(target, PreviewFileName());
        // A fitted file made just now replaces the preview too, or it would go on showing the picture's old fit.
        if (fitted && (newFittedNames.removeOne(fitted->Name()) || !CachedFile(name)))
            hasNewPreview |= co_await CopyPreviewAsync(*fitted, folder.FileNamed(name));
    }
    co_return hasNewPreview;
}

QCoro::Task<QSize> PictureBase::DownloadAsync(File draft, int attempts) const
{
    // While the format is uncertain, repeated attempts would only delay the move to another one,
    // so the first failure ends the download. Exceptions pass to the caller, who holds the draft
    // and must not commit it then.
    co_await HttpHelper::DownloadPictureAsync(PictureUrl(), draft,
                                              {.attempts = attempts, .failAtFirstFailure = IsFormatUncertain()});
    co_await StorageHelper::AddImageMetadataAsync(draft, GetExifMetadata());
    // After the metadata, since the renderings find this check's decode by the file, which writing them changes.
    const QSize displaySize = Settings::GeneralSettings().DisplaySize();
    co_return (co_await ImagingHelper::CheckPictureAsync(draft, displaySize)).Size;
}

QCoro::Task<QImage> PictureBase::ReadBitmapAsync(File file) const
{
    // A catch block cannot contain `co_await`, so the handler only notes the verdict and the
    // deletion follows after it.
    bool isFileAtFault = false;
    try {
        co_return co_await ImagingHelper::ReadImageAsync(file);
    } catch (const std::exception& error) {
        const auto* fileError = dynamic_cast<const FileSystemException*>(&error);
        const bool isNotFound = fileError && fileError->IsNotFound();
        // A file that is missing, too large to decode or met by a lack of memory is not to blame.
        // Any other error condemns it, and once it is deleted `DailyPicture::GetImageAsync` can
        // fetch it again.
        isFileAtFault = !isNotFound && !dynamic_cast<const PictureTooLargeException*>(&error)
            && !dynamic_cast<const std::bad_alloc*>(&error);

        Properties properties{{"Source.FileName", file.Name()}, {"Source.Path", file.Path()}};
        if (PictureType() == PictureType::Bing) {
            properties.Set("Target", ToText(PersonalizationTarget::None));
            properties.Set("IsPreview", ToText(false));
        }
        const CacheCodes& codes = CodesOf(PictureType());
        Telemetry::TrackException(error, isNotFound ? codes.BitmapNotFound : codes.Bitmap, properties);
    }
    if (isFileAtFault)
        co_await StorageHelper::TryDeleteItemAsync(file);
    co_return QImage();
}

// The copy outside the cache.

QCoro::Task<bool> PictureBase::ExportAsync(std::optional<File> file)
{
    co_return co_await PictureExport::SaveAsync(shared_from_this(), std::move(file));
}

QCoro::Task<bool> PictureBase::FindLocalFileCopyAsync()
{
    // The flag is set before the search begins, so a second call does not start another. If it
    // comes while the first is still searching, it answers from the path known so far.
    if (std::exchange(m_hasSearchedForCopy, true))
        co_return !m_localFilePath.isEmpty();
    co_return co_await PictureExport::FindAsync(shared_from_this());
}

void PictureBase::ClearExportInSettings()
{
    // A local picture's path is where it came from.
    if (PictureType() != Data::PictureType::Local)
        PictureExport::Keep(*this, {});
}

PictureMetadata PictureBase::GetExifMetadata() const
{
    // Without a description nothing at all is written, not even a title that is known.
    if (IsBlank(m_description))
        return {};

    // The first group is greedy, so only the last pair of brackets, at the very end, is taken for
    // the credit: "Lake (north) (© Some Agency)" gives the caption "Lake (north)" and the credit
    // "Some Agency".
    static const QRegularExpression TrailingCredit(R"((.*)\((.*)\)$)");
    const QRegularExpressionMatch match = TrailingCredit.match(m_description.trimmed());
    const QString caption = match.hasMatch() ? match.captured(1).trimmed() : m_description;
    // Without a match the captured text is empty, and so is the credit, which the loop below then
    // leaves out.
    const QString credit = match.captured(2).remove(u'©').trimmed();

    const Properties texts{
        {"System.ApplicationName", Texts::Get("ExportedByTheApp", Texts::Get("AppName"))},
        {"System.Title", caption},
        {"System.Subject", m_title.isEmpty() ? caption : m_title},
        {"System.Copyright", credit},
        {"System.Author", credit},
        {"System.Comment", m_descriptionLink.toString(QUrl::FullyEncoded)},
    };
    PictureMetadata metadata;
    for (const auto& [name, text] : texts) {
        if (!text.isEmpty())
            metadata.Set(name, text);
    }
    metadata.Set("System.DateAcquired", m_createDate);
    return metadata;
}

} // namespace Orvinel::SolvaneApp::Imaging
