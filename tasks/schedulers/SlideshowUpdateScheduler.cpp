#include "tasks/schedulers/SlideshowUpdateScheduler.h"

#include "data/StoredForms.h"
#include "data/pictures/Picture.h"
#include "data/settings/Settings.h"
#include "platform/power/Power.h"
#include "platform/system/Clock.h"

#include <cmath>

namespace Orvinel::SolvaneApp::Tasks {
namespace {

using namespace Data;
using enum PersonalizationTarget;

bool HasTiming(PersonalizationTarget target, SlideshowTimingOption timing)
{
    return SlideshowUpdateScheduler::IsSyncRequired(target) && Settings::For(target).Get(TargetRows::Timing) == timing;
}

/// The whole minutes until the time of day comes next.
double DeltaOfSpecificTime(std::chrono::milliseconds timeOfDay, const QDateTime& picked, const QDateTime& now)
{
    // The run that is meant for the change time comes after it, and at worst a whole minimal period after it.
    constexpr double LatestRunInMinutes = 16;
    // What rounds to no minutes is due, so a picture picked this shortly before the change time is already the new one.
    constexpr double EarliestChangeInMinutes = 0.5;

    QDateTime last = TodayAt(timeOfDay, now);
    if (last > now)
        last = last.addDays(-1);

    const bool isChangeTime = last < now && MinutesBetween(last, now) <= LatestRunInMinutes
        && MinutesBetween(picked, last) > EarliestChangeInMinutes;
    if (isChangeTime || MinutesBetween(picked, now) >= MinutesPerDay)
        return DueNow;
    return std::nearbyint(MinutesBetween(now, last) + MinutesPerDay);
}

} // namespace

bool SlideshowUpdateScheduler::IsSyncRequired()
{
    return IsSyncRequired(Background) || IsSyncRequired(Lockscreen);
}

bool SlideshowUpdateScheduler::IsSyncRequired(PersonalizationTarget target)
{
    return Settings::For(target).Get(TargetRows::Source) == PictureSourceOption::Slideshow;
}

bool SlideshowUpdateScheduler::IsUseUserPresentEvent(PersonalizationTarget target)
{
    return HasTiming(target, SlideshowTimingOption::UserPresent);
}

bool SlideshowUpdateScheduler::IsUseStartupEvent(PersonalizationTarget target)
{
    return HasTiming(target, SlideshowTimingOption::Startup);
}

double SlideshowUpdateScheduler::DeltaOfNextChange(PersonalizationTarget target)
{
    if (!IsSyncRequired(target) || IsUseUserPresentEvent(target))
        return Never;
    const TargetSettings& settings = Settings::For(target);
    const auto shown = settings.CurrentLocalImage();
    if (!shown)
        return DueNow;

    const QDateTime now = Platform::Clock::Now();
    if (const auto pause = RemainingPause(settings.Get(TargetRows::PauseEnd), now))
        return *pause;

    // A picture from the future was picked before the clock was corrected, and must not stay until then.
    const QDateTime picked = shown->CreateDate();
    if (picked > now)
        return DueNow;

    switch (const SlideshowTimingOption timing = settings.Get(TargetRows::Timing)) {
    case SlideshowTimingOption::SpecificTime:
        return DeltaOfSpecificTime(settings.Get(TargetRows::ChangeTime), picked, now);
    case SlideshowTimingOption::Startup:
        // Not in whole minutes: a login often comes within the first, and its picture would count as older.
        return picked.msecsTo(now) > Platform::Power::Uptime().count() ? DueNow : Never;
    default:
        return std::max(MinutesBetween(now, picked) + Data::StoredForms::ToMinutes(timing), DueNow);
    }
}

double SlideshowUpdateScheduler::DeltaOfNextSync()
{
    return std::min(DeltaOfNextChange(Background), DeltaOfNextChange(Lockscreen));
}

} // namespace Orvinel::SolvaneApp::Tasks
