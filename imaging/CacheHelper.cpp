/*
 * Keeps the cached picture files in step with the display and the settings. UpdateOptimalSizeAsync
 * serves a change of display size: it updates the download size of each daily source, then renders
 * again what was fitted to another size, then updates the local pictures.
 * UpdateAppLocalCacheIfNeededAsync instead goes through the current pictures, lets each renew its
 * cache and announces it by PictureChanging. Both work through their steps one after another, but
 * only the second reports a failed step and goes on with the next.
 */
#include "imaging/CacheHelper.h"

#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "imaging/PersonalizationHelper.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/pictures/TargetPictures.h"
#include "imaging/processing/ImagingHelper.h"
#include "imaging/providers/BingPictureProvider.h"
#include "imaging/providers/LocalPictureProvider.h"
#include "imaging/providers/WinSpotlightPictureProvider.h"

namespace Orvinel::SolvaneApp::Imaging::CacheHelper {

using namespace Core;
using namespace Data;

namespace {

// The provider is taken by value so that the coroutine shares its ownership and it outlives the
// awaits, though the caller passes a temporary.
QCoro::Task<> ChangeOptimalSizeAsync(std::shared_ptr<DailyPictureProvider> provider, QSize size)
{
    DailySourceSettings& settings = Settings::For(provider->PictureType());
    // Until a size is stored the setting follows the display by itself, and only the picture shows the change.
    const auto picture = std::dynamic_pointer_cast<PictureBase>(settings.CurrentImage());
    // The picture is checked as well as the setting. If the size was stored but the update then
    // failed, a picture that still has the old size makes the next call try again.
    if (settings.OptimalPictureSize() == size && (!picture || picture->OptimalPictureSize() == size))
        co_return;
    settings.SetOptimalPictureSize(size);
    co_await provider->UpdateLocalCacheAsync(size);
}

// Compares the real size of the fitted file with the display: a file of 1920 x 1080 on a display
// of 2560 x 1440 gives true. With no picture or no fitted file there is nothing to redo, so the
// answer is false. A file that can't be decoded counts as outdated and is rendered anew.
QCoro::Task<bool> IsFittedToAnotherDisplayAsync(PersonalizationTarget target, QSize displaySize)
{
    const auto picture = Settings::For(target).CurrentImage();
    const auto file = picture ? co_await GetFittedFileAsync(target, *picture) : std::nullopt;
    try {
        co_return file.has_value() && (co_await ImagingHelper::CheckPictureAsync(*file)).Size != displaySize;
    } catch (const FormatError&) {
        co_return true;
    }
}

/// Many displays share one download size, and a new size may be out of reach. Such a picture keeps its file names.
QCoro::Task<> RefitDailyPicturesAsync(QSize displaySize)
{
    // Both are looked at first, since they may share the file that the first rendering replaces.
    std::vector<PersonalizationTarget> outdated;
    for (const PersonalizationTarget target : BothTargets) {
        if (co_await IsFittedToAnotherDisplayAsync(target, displaySize))
            outdated.push_back(target);
    }
    for (const PersonalizationTarget target : outdated) {
        co_await PersonalizationHelper::UsePictureAsAsync(
            target, Settings::For(target).CurrentImage(),
            {.throwByDisplaySizeChange = true, .throwByOverlayChange = true});
    }
}

/// Tells whether there was a picture.
QCoro::Task<bool> RefreshAsync(PersonalizationTarget target, std::shared_ptr<Picture> picture)
{
    if (!picture)
        co_return false;
    co_await picture->UpdateCacheIfNeededAsync();
    // Raised whether or not the cache needed renewing, but not if the update threw.
    SettingsEvents::PictureChanging.Raise(target, picture);
    co_return true;
}

/// The source's own picture, and with it that of each target that follows the source.
QCoro::Task<> RefreshSourceAsync(PictureType source, PictureSourceOption following)
{
    // Without a picture of its own the source announces nothing, not even to its followers. If the
    // background follows Bing and the lock screen doesn't, a Bing refresh raises the event for
    // None and then for the background.
    if (!co_await RefreshAsync(PersonalizationTarget::None, Settings::For(source).CurrentImage()))
        co_return;
    for (const PersonalizationTarget target : BothTargets) {
        if (Settings::For(target).Get(TargetRows::Source) == following)
            SettingsEvents::PictureChanging.Raise(target, Settings::For(target).CurrentImage());
    }
}

/// The one daily picture that the user chose to keep.
QCoro::Task<> RefreshKeptPictureAsync(PersonalizationTarget target)
{
    // These two options differ from the ones that follow a source, so RefreshSourceAsync passes
    // over such targets and they are handled here.
    const PictureSourceOption option = Settings::For(target).Get(TargetRows::Source);
    if (option == PictureSourceOption::OneBing || option == PictureSourceOption::OneWindowsSpotlight)
        co_await RefreshAsync(target, Settings::For(target).CurrentImage());
}

QCoro::Task<> RefreshLocalPictureAsync(PersonalizationTarget target)
{
    // The album picture has a setting of its own and is refreshed only while the target's source
    // shows local pictures.
    if (IsShownBy(PictureType::Local, Settings::For(target).Get(TargetRows::Source)))
        co_await RefreshAsync(target, Settings::For(target).CurrentLocalImage());
}

// An exception inside the refresh is held by its task and thrown again at the co_await, which is
// why awaiting within the try block is enough to catch it. The code and the cache name tell the
// steps apart in telemetry.
QCoro::Task<> ReportFailureAsync(QCoro::Task<> refresh, ExceptionCode code, QString cache)
{
    try {
        co_await refresh;
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, code, {{"Cache", cache}});
    }
}

} // namespace

QCoro::Task<> UpdateOptimalSizeAsync(QSize displaySize)
{
    const QString quality = Settings::BingSettings().PictureQualityLevelKey();
    // Bing's size depends on the chosen quality alone, while the Spotlight size is worked out from
    // the display.
    co_await ChangeOptimalSizeAsync(std::make_shared<BingPictureProvider>(),
                                    PictureProviderSettingsHelper::GetBingFormatFromKey(quality).Size);
    co_await ChangeOptimalSizeAsync(std::make_shared<WinSpotlightPictureProvider>(),
                                    WinSpotlightPictureProvider::GetOptimalSize(displaySize));
    // Runs after both sources, so that it checks the files as their updates left them.
    co_await RefitDailyPicturesAsync(displaySize);
    co_await LocalPictureProvider::UpdateLocalCacheAsync(displaySize);
}

QCoro::Task<> UpdateAppLocalCacheIfNeededAsync()
{
    using enum ExceptionCode;
    using enum PersonalizationTarget;

    // Each step is awaited before the next one starts, so the refreshes don't overlap.
    co_await ReportFailureAsync(RefreshSourceAsync(PictureType::Bing, PictureSourceOption::Bing), CAC001,
                                "BingCurrentImage");
    co_await ReportFailureAsync(
        RefreshSourceAsync(PictureType::WindowsSpotlight, PictureSourceOption::WindowsSpotlight), CAC002,
        "WinSpotlightCurrentImage");
    co_await ReportFailureAsync(RefreshKeptPictureAsync(Background), CAC003, "BackgroundCurrentImage");
    co_await ReportFailureAsync(RefreshKeptPictureAsync(Lockscreen), CAC004, "LockScreenCurrentImage");
    co_await ReportFailureAsync(RefreshLocalPictureAsync(Background), CAC005, "BackgroundCurrentLocalImage");
    co_await ReportFailureAsync(RefreshLocalPictureAsync(Lockscreen), CAC006, "LockScreenCurrentLocalImage");
}

} // namespace Orvinel::SolvaneApp::Imaging::CacheHelper
