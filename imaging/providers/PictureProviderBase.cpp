/*
 * Gives the picture sources their shared work: choosing a download size, cleaning a picture folder
 * and putting a stored picture on a target. The size functions keep no state and go only by the
 * format table they are given. Cleaning and applying both start from the settings, as the pictures
 * recorded there decide which files survive and what a target shows.
 */
#include "imaging/providers/PictureProviderBase.h"

#include "core/storage/StorageHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/WinSpotlightUsedPictures.h"
#include "data/settings/Settings.h"
#include "imaging/PersonalizationHelper.h"
#include "imaging/pictures/PictureBase.h"
#include "imaging/pictures/TargetPictures.h"
#include "platform/storage/XdgFolders.h"

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Data;
using namespace Platform;

namespace {

// Collects the file names that CleanCacheAsync must spare. A null picture or one of another type
// adds nothing, and each that counts adds seven names, previews and backgrounds included.
QStringList NamesInUse(PictureType type)
{
    std::vector<std::shared_ptr<Picture>> pictures;
    for (const PersonalizationTarget target : BothTargets)
        pictures.push_back(CurrentPictureOf(target, type));
    if (type != PictureType::Local)
        pictures.push_back(Settings::For(type).CurrentImage());

    QStringList names;
    // This name belongs to no picture, so the cleaning would otherwise take a file of that name
    // for a leftover.
    if (type == PictureType::WindowsSpotlight)
        names << WinSpotlightUsedPictures::FileName;
    for (const auto& picture : pictures) {
        if (picture && picture->PictureType() == type) {
            names << picture->FileName() << picture->PreviewFileName() << picture->NotificationPreviewFileName()
                  << picture->BackgroundFileName() << picture->PreviewBackgroundFileName()
                  << picture->LockScreenFileName() << picture->PreviewLockScreenFileName();
        }
    }
    return names;
}

} // namespace

QSize PictureProviderBase::GetOptimalSize(FormatTable formats, QSize size)
{
    // No portrait format covers this display, and the last format is a landscape one.
    if (size == QSize(1440, 2560))
        size = {1080, 1920};

    const bool isPortrait = size.width() < size.height();
    // The side that is shorter on the display is compared first, which keeps a landscape display
    // from a portrait format. For 1000x600, both 1080x1920 and 1280x720 are large enough; they
    // rank as (1920, 1080) and (720, 1280), so 1280x720 wins.
    const auto rank = [&](QSize other) {
        return isPortrait ? std::pair(other.width(), other.height()) : std::pair(other.height(), other.width());
    };

    std::optional<QSize> best;
    for (const PictureFormat& format : formats) {
        // Expanding a format by the display leaves it unchanged only if it is at least as large in
        // both directions.
        if (format.Size.expandedTo(size) == format.Size && (!best || rank(format.Size) < rank(*best)))
            best = format.Size;
    }
    return best.value_or(formats.back().Size);
}

PictureFormat PictureProviderBase::GetFormat(FormatTable formats, QSize size)
{
    const auto format = std::ranges::find(formats, size, &PictureFormat::Size);
    return format == formats.end() ? formats.back() : *format;
}

bool PictureProviderBase::HaveSameOrientation(QSize one, QSize other)
{
    return (one.width() <=> one.height()) == (other.width() <=> other.height());
}

QCoro::Task<std::shared_ptr<Picture>> PictureProviderBase::GetCurrentPictureAsync(bool force)
{
    return GetPictureAsync(PictureProviderDirection::Current, force, NetworkConstraint::Default);
}

QCoro::Task<> PictureProviderBase::CleanCacheAsync(Data::PictureType pictureType)
{
    try {
        const auto folder = co_await StorageHelper::TryGetFolderAsync(XdgFolders::Local(),
                                                                      GeneralSettings::RootDirectoryPath(pictureType));
        if (!folder)
            co_return;
        // Listed before the settings are read, so that a picture which is stored meanwhile keeps its files.
        const std::vector<File> files = co_await StorageHelper::TryGetFilesAsync(folder);
        const QStringList namesInUse = NamesInUse(pictureType);
        for (const File& file : files) {
            if (!namesInUse.contains(file.Name()))
                co_await StorageHelper::TryDeleteItemAsync(file, {.isTelemetryEnabled = false});
        }
        RemoveAbandonedDrafts(*folder);
    } catch (const std::exception& error) {
        // A failure ends the cleaning and is reported, but does not reach the caller; files not
        // yet visited stay until another cleaning.
        Telemetry::TrackException(error, ExceptionCode::PPB001);
    }
}

// Does nothing when the target has no current picture or has one of another type, so one source
// does not reapply what another has set.
QCoro::Task<> PictureProviderBase::UsePictureAsAsync(PersonalizationTarget target, Data::PictureType pictureType)
{
    if (target == PersonalizationTarget::None)
        co_return;
    if (const auto picture = Settings::For(target).CurrentImage(); picture && picture->PictureType() == pictureType)
        co_await PersonalizationHelper::UsePictureAsAsync(target, picture, {.throwByDisplaySizeChange = true});
}

} // namespace Orvinel::SolvaneApp::Imaging
