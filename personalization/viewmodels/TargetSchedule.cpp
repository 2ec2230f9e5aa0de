#include "personalization/viewmodels/TargetSchedule.h"

#include "core/Texts.h"
#include "data/StoredForms.h"
#include "data/settings/Settings.h"
#include "personalization/viewmodels/PictureSource.h"
#include "platform/system/Clock.h"
#include "tasks/schedulers/PictureUpdateScheduler.h"
#include "tasks/schedulers/SlideshowUpdateScheduler.h"

#include <cmath>

namespace Orvinel::SolvaneApp::App::TargetSchedule {

using namespace Data;
using namespace Tasks;
using Platform::Clock;
namespace Texts = Core::Texts;

std::optional<QDateTime> PauseEnd(PersonalizationTarget target)
{
    const auto end = Settings::For(target).Get(TargetRows::PauseEnd);
    return RemainingPause(end, Clock::Now()) ? end : std::nullopt;
}

void ChangePause(PersonalizationTarget target, PauseDelayOption option)
{
    TargetSettings& settings = Settings::For(target);
    if (option == PauseDelayOption::Resume)
        settings.Set(TargetRows::PauseEnd, {});
    else if (option < PauseDelayOption::MoreTwoDays)
        settings.Set(TargetRows::PauseEnd, Data::StoredForms::AddPauseDelay(Clock::Now(), option));
    else if (const auto end = settings.Get(TargetRows::PauseEnd))
        settings.Set(TargetRows::PauseEnd, Data::StoredForms::AddPauseDelay(*end, option));
}

QString NextRunLabel(PersonalizationTarget target)
{
    const PictureSource source{Settings::For(target).Get(TargetRows::Source)};
    if (source.IsDaily())
        return DescribeDelay(PictureUpdateScheduler(*source.Service()).DeltaOfNextChange(target));
    if (source.Option != PictureSourceOption::Slideshow)
        return Texts::Get("NextRunLabel_Default");
    if (SlideshowUpdateScheduler::IsUseUserPresentEvent(target) || SlideshowUpdateScheduler::IsUseStartupEvent(target))
        return Texts::Get("NextRunLabel_WhenEventDetected");
    return DescribeDelay(SlideshowUpdateScheduler::DeltaOfNextChange(target));
}

QString DescribeDelay(double minutes)
{
    constexpr double HoursPerDay = 24;
    constexpr double HoursPerMonth = 31 * HoursPerDay;

    const double hours = std::nearbyint(minutes / 60);
    if (hours <= 1)
        return Texts::Get("NextRunLabel_Imminent");
    if (hours < 2 * HoursPerDay)
        return Texts::Get("NextRunLabel_InHours", hours);
    if (hours < 3 * HoursPerMonth)
        return Texts::Get("NextRunLabel_InDays", std::nearbyint(hours / HoursPerDay));
    return Texts::Get("NextRunLabel_InMonths", std::nearbyint(hours / HoursPerMonth));
}

} // namespace Orvinel::SolvaneApp::App::TargetSchedule
