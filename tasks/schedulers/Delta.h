#pragma once

#include "platform/settings/SettingValue.h"

#include <QDateTime>

#include <limits>
#include <optional>

// A delta is the number of minutes until something falls due, fractions kept.

namespace Orvinel::SolvaneApp::Tasks {

inline constexpr double DueNow = 0;
inline constexpr double Never = std::numeric_limits<double>::max();
inline constexpr double MinutesPerDay = 24 * 60;

double MinutesBetween(const QDateTime& from, const QDateTime& to);

/// The hour and minute of a time of day, on the date and with the offset of `now`.
QDateTime TodayAt(std::chrono::milliseconds timeOfDay, const QDateTime& now);

/// The minutes that a pause still lasts, or none when there is no pause or it is over.
std::optional<double> RemainingPause(const std::optional<QDateTime>& pauseEnd, const QDateTime& now);

} // namespace Orvinel::SolvaneApp::Tasks
