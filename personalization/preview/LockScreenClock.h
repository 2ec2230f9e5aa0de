#pragma once

#include <QDateTime>

/// The moment as a lock screen writes it, in the user's locale.
namespace Orvinel::SolvaneApp::App::LockScreenClock {

/// Without an "AM" or "PM" that stands apart.
QString ShortTime(const QDateTime& moment);

/// The weekday and the date, without the year.
QString LongDate(const QDateTime& moment);

} // namespace Orvinel::SolvaneApp::App::LockScreenClock
