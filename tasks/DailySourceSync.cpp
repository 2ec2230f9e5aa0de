/*
 * Carries one daily picture from its provider to the user: it is fetched, then announced, applied
 * to the targets that use the source, and exported. The steps run in turn and report failure as
 * false, so a failed step does not stop the next, and the entry point folds the three results into
 * one outcome. The scheduler decides what is due, while `PictureChange` applies pictures and
 * remembers changes that did not finish. Exceptions inside a step are reported under that step's
 * own code, and the outer catch covers the rest.
 */
#include "tasks/DailySourceSync.h"

#include "core/Device.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/PictureProvider.h"
#include "data/settings/Settings.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/notifications/NotificationHelper.h"
#include "imaging/pictures/PictureLoader.h"
#include "platform/base/Text.h"
#include "platform/system/Clock.h"
#include "tasks/PictureChange.h"
#include "tasks/schedulers/PictureUpdateScheduler.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

// A report key, named after the stored container.
constexpr char LockScreenOptionKey[] = "LockscreenSettings.SelectedOption";

using namespace Core;
using namespace Data;
using namespace Imaging;

Properties Describe(const Picture& picture)
{
    return {{"Image.PictureType", ToText(picture.PictureType())}};
}

// True means that nothing is left to do, so a picture whose announcement is unwanted or not yet
// due counts as a success.
bool AnnounceIfWanted(const std::shared_ptr<Picture>& picture)
{
    try {
        if (!PictureProviderSettingsHelper::IsNewPictureAnnounced(*picture)
            || PictureUpdateScheduler(picture->PictureType()).DeltaOfNextAlert() > DueNow)
            return true;
        if (!NotificationHelper::AnnouncePicture(picture))
            return false;

        // The hint is recorded only once the announcement has gone through. It is set on the
        // picture in hand and on the stored current image, and the latter is written back to the
        // settings.
        DailySourceSettings& source = Settings::For(picture->PictureType());
        if (const auto stored = source.CurrentImage()) {
            picture->SetHasNotificationHint(true);
            stored->SetHasNotificationHint(true);
            source.SetCurrentImage(stored);
        }
        return true;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::BBT006, Describe(*picture));
        return false;
    }
}

/// Such a picture waits for the next change time. Until then the target shows the one before it.
bool HasAppearedAfterChangeTime(const TargetSettings& settings, const Picture& picture)
{
    // With a change time of 09:00, a picture created at 09:30 is too new at 10:00, while one
    // created at 09:00 or earlier is not. At 08:00 no picture is, since today's change time still
    // lies ahead.
    if (settings.Get(TargetRows::ChangeTiming) != PictureChangeTimingOption::SpecificTime)
        return false;
    const QDateTime now = Platform::Clock::Now();
    const QDateTime changeTime = TodayAt(settings.Get(TargetRows::ChangeTime), now);
    return now >= changeTime && picture.CreateDate() > changeTime;
}

QCoro::Task<bool> SyncUserProfileAsync(std::shared_ptr<PictureProvider> provider, std::shared_ptr<Picture> picture,
                                       bool force)
{
    const PictureUpdateScheduler scheduler(picture->PictureType());
    try {
        bool areEarlierChangesFinished = true;
        std::shared_ptr<Picture> previous;
        for (const auto target : {PersonalizationTarget::Background, PersonalizationTarget::Lockscreen}) {
            if (!scheduler.IsUsedBy(target))
                continue;
            const TargetSettings& settings = Settings::For(target);
            // A target that is not due gets no new picture, but a change left unfinished by an
            // earlier run is completed here. If that fails, the final result is false, yet the
            // loop goes on.
            if (!force && scheduler.DeltaOfNextChange(target) > DueNow) {
                areEarlierChangesFinished &= co_await PictureChange::FinishAsync(target, settings.CurrentImage());
                continue;
            }

            // Each request takes the provider a day further back, so the targets share one.
            const bool isTooNew = HasAppearedAfterChangeTime(settings, *picture);
            if (isTooNew && !previous)
                previous = co_await provider->GetPictureAsync(PictureProviderDirection::Previous, false,
                                                              NetworkConstraint::Default);
            // `force` skips the due check but not the age check, so a forced run can still apply
            // the previous picture. A failed change returns at once, so the lock screen is not
            // tried after a failed background.
            if (!co_await PictureChange::ApplyAsync(target, isTooNew ? previous : picture, force))
                co_return false;
        }
        co_return areEarlierChangesFinished;
    } catch (const std::exception& error) {
        Properties properties = Describe(*picture);
        properties.Set("BackgroundSettings.SelectedOption",
                       ToText(Settings::BackgroundSettings().Get(TargetRows::Source)));
        properties.Set(LockScreenOptionKey, ToText(Settings::LockScreenSettings().Get(TargetRows::Source)));
        Telemetry::TrackException(error, ExceptionCode::BBT003, properties);
        co_return false;
    }
}

QCoro::Task<bool> CopyDailyPictureToCacheAsync(std::shared_ptr<Picture> picture)
{
    const DailySourceSettings& source = Settings::For(picture->PictureType());
    try {
        // With auto-save off, the left side is already true and nothing is exported.
        co_return !source.IsAutoSaveImage() || co_await picture->ExportAsync();
    } catch (const std::exception& error) {
        const FolderReference folder = source.AutoSaveImagesDirectory();
        Properties properties = Describe(*picture);
        properties.Set("AutoSaveImagesDirectory.Key", folder.Token);
        properties.Set("AutoSaveImagesDirectory.Value", folder.Path.value_or(QString()));
        Telemetry::TrackException(error, ExceptionCode::BBT005, properties);
        co_return false;
    }
}

} // namespace

QCoro::Task<StepOutcome> ExecutePictureSyncAsync(PictureType pictureType, bool force)
{
    using enum StepOutcome;

    try {
        // The scheduler is asked first, so a source that needs no sync costs no network check.
        if (!force
            && !(PictureUpdateScheduler(pictureType).IsSyncRequired()
                 && Device::IsNetworkAvailable(NetworkConstraint::Default)))
            co_return Succeeded;

        const std::shared_ptr<PictureProvider> provider = Imaging::PictureLoader::GetProvider(pictureType);
        const std::shared_ptr<Picture> picture = co_await provider->GetCurrentPictureAsync(force);
        if (!picture)
            co_return Failed;

        // All three results are collected before one is tested, so a failed announcement prevents
        // neither the change nor the copy.
        const bool isAnnounced = AnnounceIfWanted(picture);
        const bool isApplied = co_await SyncUserProfileAsync(provider, picture, force);
        const bool isCopied = co_await CopyDailyPictureToCacheAsync(picture);
        if (!isAnnounced || !isApplied)
            co_return Failed;
        co_return isCopied ? Succeeded : PartiallySucceeded;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::BBT002, {{"PictureType", ToText(pictureType)}});
        co_return Failed;
    }
}

} // namespace Orvinel::SolvaneApp::Tasks
