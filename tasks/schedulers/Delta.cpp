/*
 * Turns dates and times of day into the minute counts that the schedulers compare.
 */
#include "tasks/schedulers/Delta.h"

namespace Orvinel::SolvaneApp::Tasks {

double MinutesBetween(const QDateTime& from, const QDateTime& to)
{
    return static_cast<double>(from.msecsTo(to)) / 60'000;
}

QDateTime TodayAt(std::chrono::milliseconds timeOfDay, const QDateTime& now)
{
    // Whole days and seconds are dropped: 25:30:45 becomes 90 minutes, so 01:30 on the date of
    // `now`.
    const auto sinceMidnight = std::chrono::floor<std::chrono::minutes>(timeOfDay % std::chrono::days(1));
    return now.date().startOfDay(Qt::OffsetFromUTC, now.offsetFromUtc()).addSecs(sinceMidnight.count() * 60);
}

std::optional<double> RemainingPause(const std::optional<QDateTime>& pauseEnd, const QDateTime& now)
{
    if (pauseEnd && *pauseEnd > now)
        return MinutesBetween(now, *pauseEnd);
    return std::nullopt;
}

} // namespace Orvinel::SolvaneApp::Tasks
