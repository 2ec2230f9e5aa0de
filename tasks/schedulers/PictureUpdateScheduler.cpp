/*
 * Works out how many minutes remain until a daily source's picture, its alert or a target that
 * follows it falls due. Each delta first asks whether the source is in use and is `Never` if not;
 * then a missing picture is due at once, and otherwise the picture's state, the clock and the
 * user's chosen times decide. `DeltaOfNextSync` takes the smallest, which works because `Never` is
 * the largest double.
 */
#include "tasks/schedulers/PictureUpdateScheduler.h"

#include "data/pictures/MarketPicture.h"
#include "data/settings/Settings.h"
#include "imaging/providers/BingPictureProvider.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

using namespace Data;
using enum PersonalizationTarget;
using Platform::Clock;

/// Whether a Bing picture no longer matches the size or the region that the user wants.
bool IsBingPictureNeedUpdate(const Picture& picture)
{
    const auto* bingPicture = dynamic_cast<const MarketPicture*>(&picture);
    if (!bingPicture)
        return true;

    // Not every day's picture comes in these two formats, so fetching it again might bring the same once more.
    const BingSettings& settings = Settings::BingSettings();
    const PictureFormat format = picture.Format().value_or(PictureFormat{});
    const QSize optimal = settings.OptimalPictureSize();
    // Tolerance comes from either side: a wanted 3840x2160 accepts any size, while a wanted
    // 1366x768 accepts a picture with the key 1920x1200 but not one whose key and size are
    // 1920x1080.
    const bool isMismatchTolerated = format.Key == "UHD" || format.Key == "1920x1200" || optimal == QSize(1920, 1200)
        || optimal == QSize(3840, 2160);
    if (format.Size != optimal && !isMismatchTolerated)
        return true;

    return bingPicture->Market()
        != Imaging::BingPictureProvider::RegionalLocaleName(settings.RegionalDailyImagesSource());
}

bool IsUnfitFor(PictureType source, const Picture& picture)
{
    return picture.PictureType() != source || (source == PictureType::Bing && IsBingPictureNeedUpdate(picture));
}

} // namespace

PictureUpdateScheduler::PictureUpdateScheduler(PictureType pictureType)
    : m_pictureType(pictureType)
{
}

bool PictureUpdateScheduler::IsSyncRequired() const
{
    // Answered before the lookup below. The picture and alert deltas ask here first, so they look
    // up no daily settings for local pictures either.
    if (m_pictureType == PictureType::Local)
        return false;
    const DailySourceSettings& source = Settings::For(m_pictureType);
    return IsUsedBy(Lockscreen) || IsUsedBy(Background) || source.IsNewPictureAnnounced() || source.IsAutoSaveImage();
}

bool PictureUpdateScheduler::IsUsedBy(PersonalizationTarget target) const
{
    const PictureSourceOption option = Settings::For(target).Get(TargetRows::Source);
    return (m_pictureType == PictureType::Bing && option == PictureSourceOption::Bing)
        || (m_pictureType == PictureType::WindowsSpotlight && option == PictureSourceOption::WindowsSpotlight);
}

double PictureUpdateScheduler::DeltaOfNextPicture() const
{
    if (!IsSyncRequired())
        return Never;
    const auto picture = Settings::For(m_pictureType).CurrentImage();
    if (!picture || picture->IsExpired() || IsUnfitFor(m_pictureType, *picture))
        return DueNow;
    return MinutesBetween(Clock::Now(), picture->ExpireDate());
}

double PictureUpdateScheduler::DeltaOfNextAlert() const
{
    if (!IsSyncRequired())
        return Never;
    const DailySourceSettings& source = Settings::For(m_pictureType);
    if (!source.IsNewPictureAnnounced())
        return Never;
    const auto picture = source.CurrentImage();
    if (!picture)
        return DueNow;

    const bool isAnnounced = picture->HasNotificationHint();
    if (source.AlertSelectedOption() != TimeAlertOption::SpecificTime) {
        if (!isAnnounced)
            return DueNow;
        const double nextPicture = DeltaOfNextPicture();
        // Zero means that the announced picture is itself to be replaced. There is nothing new to
        // announce yet, and the sync is due anyway through `DeltaOfNextPicture`.
        return nextPicture > 0 ? nextPicture : Never;
    }

    const QDateTime now = Clock::Now();
    const double today = MinutesBetween(now, TodayAt(source.CustomTimeForAlert(), now));
    // With an alert at 08:00 and now 10:00, `today` is -120: an unannounced picture is overdue and
    // gives 0, an announced one waits 1320 minutes for tomorrow's 08:00.
    return isAnnounced ? today + MinutesPerDay : std::max(today, DueNow);
}

double PictureUpdateScheduler::DeltaOfNextChange(PersonalizationTarget target) const
{
    if (!IsUsedBy(target))
        return Never;
    const TargetSettings& settings = Settings::For(target);
    const auto shown = settings.CurrentImage();
    if (!shown)
        return DueNow;

    const QDateTime now = Clock::Now();
    // Comes before the checks of fitness and expiry, so a paused target keeps even an outdated
    // picture until the pause ends.
    if (const auto pause = RemainingPause(settings.Get(TargetRows::PauseEnd), now))
        return *pause;
    if (IsUnfitFor(m_pictureType, *shown))
        return DueNow;
    if (settings.Get(TargetRows::ChangeTiming) != PictureChangeTimingOption::SpecificTime)
        return shown->IsExpired() ? DueNow : DeltaOfNextPicture();

    const QDateTime changeTime = TodayAt(settings.Get(TargetRows::ChangeTime), now);
    if (now < changeTime)
        return MinutesBetween(now, changeTime);
    // Today's change time has passed. With 08:00 and now 10:00, a picture that expired at 07:00 is
    // due, while one that expired at 09:00 stays until tomorrow: -120 + 1440 = 1320 minutes.
    if (shown->IsExpired() && shown->ExpireDate() <= changeTime)
        return DueNow;
    return MinutesBetween(now, changeTime) + MinutesPerDay;
}

double PictureUpdateScheduler::DeltaOfNextSync() const
{
    return std::min(
        {DeltaOfNextPicture(), DeltaOfNextAlert(), DeltaOfNextChange(Background), DeltaOfNextChange(Lockscreen)});
}

} // namespace Orvinel::SolvaneApp::Tasks
