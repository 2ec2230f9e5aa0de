/*
 * Chooses or receives a picture, sees that it has a file fitted to the target, and hands that file
 * to the desktop. The viewer's choice and the daily picture both run through UsePictureAsAsync,
 * which records the picture as current, renders it, and puts the former one back when the file is
 * missing. The two paths for the user's own photos go to SetFittedFileAsync instead. Both routes
 * end in SetFromFileAsync, the one place here that calls the desktop's setters. The shared state
 * is each target's current picture in the settings, which another run may change while a coroutine
 * waits.
 */
#include "imaging/PersonalizationHelper.h"

#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "imaging/pictures/BingPicture.h"
#include "imaging/pictures/PictureLoader.h"
#include "imaging/pictures/TargetPictures.h"
#include "platform/base/Text.h"
#include "platform/desktop/Desktop.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Imaging::PersonalizationHelper {

using namespace Core;
using namespace Data;
using namespace Platform;
using namespace std::chrono_literals;

namespace {

constexpr char PictureUrlKey[] = "Picture.PictureUri"; // a report key, spelt as reports always had it

constexpr CacheRefresh Announced{.throwByDisplaySizeChange = true};

// Neither stores the picture as current nor refreshes its files, so callers see to that first
// where it is needed. Without a fitted file the desktop is not called, and the result is false.
QCoro::Task<bool> SetFittedFileAsync(PersonalizationTarget target, std::shared_ptr<Picture> picture)
{
    const auto file = co_await GetFittedFileAsync(target, *picture);
    co_return file.has_value() && co_await SetFromFileAsync(target, *file);
}

Properties Describe(PersonalizationTarget target, const Picture& picture)
{
    return {{"Target", ToText(target)},
            {"Picture.Type", ToText(picture.PictureType())},
            {"Picture.FileName", picture.FileName()},
            {PictureUrlKey, picture.PictureUrl().toString()}};
}

Properties Describe(PersonalizationTarget target, const Picture& picture, CacheRefresh refresh)
{
    Properties properties = Describe(target, picture);
    properties.Set("ThrowByOverlayChange", ToText(refresh.throwByOverlayChange));
    properties.Set("ThrowByDisplaySizeChange", ToText(refresh.throwByDisplaySizeChange));
    properties.Set("Force", ToText(refresh.force));
    return properties;
}

// Tells why a file that has a name could not be found. Local pictures are passed over in silence,
// an expired Bing picture gets a printed line, and the rest becomes a tracked exception whose code
// depends on the target.
void ReportMissingFile(PersonalizationTarget target, const Picture& picture, const QString& name, CacheRefresh refresh)
{
    // The cast gives null for any other kind of picture, so the expiry test below applies to Bing
    // pictures alone.
    const auto* bing = dynamic_cast<const BingPicture*>(&picture);
    if (picture.PictureType() == PictureType::Local)
        return;
    // Nothing to report, but the run that wanted it fails, and must say why.
    if (bing && bing->IsExpiredAndNotAvailable()) {
        PrintError(Format("The {0}'s copy of the picture of {1} is gone, and the archive no longer offers the picture.",
                          NameOf(target), picture.CreateDate().toString(Qt::ISODate)));
        return;
    }

    const bool isBackground = target == PersonalizationTarget::Background;
    Properties properties = Describe(target, picture, refresh);
    properties.Set(Format("Picture.{0}FileName", target), name);
    Telemetry::TrackException(Exception(Format("The {0} file '{1}' is not available!", ToText(target).toLower(), name)),
                              isBackground ? ExceptionCode::PZH005 : ExceptionCode::PZH006, properties);
}

/// The picture that is due when the newest one has to wait for the target's change time.
QCoro::Task<std::shared_ptr<Picture>> GetDuePictureAsync(PersonalizationTarget target,
                                                         std::shared_ptr<PictureProvider> provider, bool force)
{
    const auto newest = co_await provider->GetCurrentPictureAsync(force);
    const TargetSettings& settings = Settings::For(target);
    // A missing picture passes through as null, which UsePictureAsAsync later turns into false.
    // With any timing but SpecificTime the newest picture is due at once.
    if (!newest || settings.Get(TargetRows::ChangeTiming) != PictureChangeTimingOption::SpecificTime)
        co_return newest;

    const QDateTime now = Clock::Now();
    // The remainder brings a stored time of a day or more back into one day, and the floor drops
    // the seconds: 31:15:40 becomes 07:15:00.
    const std::chrono::seconds timeOfDay =
        std::chrono::floor<std::chrono::minutes>(settings.Get(TargetRows::ChangeTime) % 24h);
    // Midnight is built with the offset in force now, not in the local zone, because addSecs
    // counts elapsed time. On a day whose clocks skip an hour after midnight, local midnight plus
    // seven hours would read 08:00, not 07:00.
    const QDateTime change =
        QDateTime(now.date(), QTime(0, 0), Qt::OffsetFromUTC, now.offsetFromUtc()).addSecs(timeOfDay.count());
    // The change time itself counts as reached: with a change at 07:00, the newest picture is due
    // from 07:00:00 on.
    if (now >= change)
        co_return newest;

    // A picture of the source that the user has just left cannot stay.
    const auto shown = settings.CurrentImage();
    // The shown picture may stay only if it comes from the same source and was created before
    // today's change time.
    if (shown && shown->PictureType() == newest->PictureType() && shown->CreateDate() < change) {
        // Measures from the shown picture's expiry to the newest one's creation, to see whether
        // the two follow each other. If one expires as the other begins, the gap is 0 and the
        // shown one stays. A gap of 48 hours means that a picture was skipped, and a negative one
        // arises when the shown picture is the newest itself. Both fall through to the provider's
        // previous picture.
        const std::chrono::milliseconds gap(shown->ExpireDate().msecsTo(newest->CreateDate()));
        if (gap >= 0h && gap < 24h)
            co_return shown;
    }
    co_return co_await provider->GetPictureAsync(PictureProviderDirection::Previous, false, NetworkConstraint::Default);
}

} // namespace

QCoro::Task<bool> SetFromFileAsync(PersonalizationTarget target, File file)
{
    if (target == PersonalizationTarget::None || !Desktop::IsSupported())
        co_return false;
    // None is ruled out above, so whatever is not the background goes to the lock screen. Only the
    // chosen call is made.
    co_return co_await (target == PersonalizationTarget::Background ? Desktop::TrySetBackgroundAsync(file)
                                                                    : Desktop::TrySetLockScreenAsync(file));
}

QString NameOf(PersonalizationTarget target)
{
    return target == PersonalizationTarget::Background ? "desktop background" : "lock screen";
}

// The order is fixed: store, refresh, look up the file, apply, and clean the cache last. A failure
// along the way ends the run before any later step, so old files are not cleaned away for a
// picture that was never applied.
QCoro::Task<bool> UsePictureAsAsync(PersonalizationTarget target, std::shared_ptr<Picture> picture,
                                    CacheRefresh refresh)
{
    if (!picture || target == PersonalizationTarget::None)
        co_return false;

    try {
        // Stored first: a picture has a fitted file only for a target whose current picture it is.
        const PictureType type = picture->PictureType();
        // After an overlay change the picture is already the current one, so nothing is stored,
        // and there is nothing to put back or clean up later.
        const bool isStored = !refresh.throwByOverlayChange;
        // Must be read before the next call overwrites it. It serves twice: to undo the storing if
        // no file results, and to tell whether the cache needs cleaning.
        const auto previous = isStored ? CurrentPictureOf(target, type) : nullptr;
        if (isStored)
            SetCurrentPictureOf(target, type, picture);
        co_await picture->UpdateCacheIfNeededAsync(refresh);

        const auto file = co_await GetFittedFileAsync(target, *picture);
        if (!file) {
            // Without a name the target uses another source, or another run has given it another picture meanwhile.
            // That run shows what the target is now meant to show, so this change has nothing left to do.
            const QString name = target == PersonalizationTarget::Background ? picture->BackgroundFileName()
                                                                             : picture->LockScreenFileName();
            if (name.isEmpty()) {
                const auto current = CurrentPictureOf(target, type);
                // If this run stored A and another stored B during the wait, the names differ and
                // the result is true, although this run applied nothing. If the current picture is
                // null or still A, a line is printed and the result is false. A run for an overlay
                // change stored nothing, so it ends with a silent false.
                const bool isOvertaken = isStored && current && current->FileName() != picture->FileName();
                if (isStored && !isOvertaken)
                    PrintError(current
                                   ? Format("The {0} no longer shows pictures of this source, so this one is not set.",
                                            NameOf(target))
                                   : Format("Another run took the {0}'s picture away before this one could set it.",
                                            NameOf(target)));
                co_return isOvertaken;
            }
            // Here the picture has a name for the target but no file behind it. The report comes
            // first, then the former picture becomes current again, though only if this run had
            // replaced it.
            ReportMissingFile(target, *picture, name, refresh);
            if (isStored)
                SetCurrentPictureOf(target, type, previous);
            co_return false;
        }
        if (!co_await SetFromFileAsync(target, *file))
            co_return false;

        // The former files are kept until the desktop has taken the new one. With no former
        // picture, or one of the same file name, nothing was replaced and the cleaning is skipped.
        if (previous && previous->FileName() != picture->FileName())
            co_await picture->Provider()->CleanCacheAsync(type);
        co_return true;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::PZH004, Describe(target, *picture, refresh));
        co_return false;
    }
}

QCoro::Task<bool> UseImageAsAsync(PersonalizationTarget target, std::shared_ptr<Picture> picture, bool updateSettings)
{
    // Stands outside the try block, so a null picture reaches the caller as an exception, while
    // later failures are reported and become false.
    if (!picture)
        throw InvalidArgument("picture");
    try {
        // Evaluated from left to right: an unsupported desktop opens no folder, and without the
        // cache folder no picture is stored or rendered.
        co_return Desktop::IsSupported() && OpenCacheFolder(picture->PictureType())
            && co_await UsePictureAsAsync(target, picture, Announced);
    } catch (const std::exception& error) {
        Properties properties = Describe(target, *picture);
        properties.Set("UpdateSettings", ToText(updateSettings));
        Telemetry::TrackException(error, ExceptionCode::PZH003, properties);
        co_return false;
    }
}

QCoro::Task<bool> UseImageAsAsync(PersonalizationTarget target)
{
    if (!Desktop::IsSupported())
        co_return false;
    // Null here means that no picture came of the request, which is an ordinary false and not an
    // error.
    const auto picture = co_await PictureLoader::GetProvider(PictureType::Local, target)->GetCurrentPictureAsync();
    if (!picture)
        co_return false;
    // Has to finish before SetFittedFileAsync looks for the fitted file, which does no refreshing
    // of its own.
    co_await picture->UpdateCacheIfNeededAsync(Announced);
    co_return co_await SetFittedFileAsync(target, picture);
}

QCoro::Task<bool> UseDailyImageAsAsync(PersonalizationTarget target, PictureType pictureType, bool force)
{
    // UsePictureAsAsync would refuse a None target too, but checking here spares asking the
    // provider for a picture that could not be applied.
    if (target == PersonalizationTarget::None || !Desktop::IsSupported())
        co_return false;
    try {
        const auto picture = co_await GetDuePictureAsync(target, PictureLoader::GetProvider(pictureType), force);
        // The search for a local copy is made only for a picture that has no local path yet, and
        // before UsePictureAsAsync refreshes its files. A null picture skips it.
        if (picture && picture->LocalFilePath().isEmpty())
            co_await picture->FindLocalFileCopyAsync();
        co_return co_await UsePictureAsAsync(target, picture, Announced);
    } catch (const std::exception& error) {
        Telemetry::TrackException(
            error, ExceptionCode::PZH002,
            {{"Target", ToText(target)}, {"PictureType", ToText(pictureType)}, {"Force", ToText(force)}});
        co_return false;
    }
}

QCoro::Task<bool> ReuseLocalImageAsAsync(PersonalizationTarget target)
{
    if (target == PersonalizationTarget::None || !Desktop::IsSupported())
        co_return false;
    try {
        // A target without an album picture gives false. Otherwise the fitted file is taken
        // without a refresh, so a change since the last rendering does not show.
        const auto picture = Settings::For(target).CurrentLocalImage();
        co_return picture ? co_await SetFittedFileAsync(target, picture) : false;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::PZH001, {{"Target", ToText(target)}});
        co_return false;
    }
}

} // namespace Orvinel::SolvaneApp::Imaging::PersonalizationHelper
