/*
 * Wraps a kernel timer on the real-time clock as a one-shot alarm for the event loop. RingAt arms
 * it and a notifier on its descriptor calls the handler; once the moment has passed, another ring
 * needs another RingAt.
 */
#include "platform/agent/WallClockTimer.h"

#include <sys/timerfd.h>

namespace Orvinel::SolvaneApp::Platform {

WallClockTimer::WallClockTimer(std::function<void()> onRing)
    : m_timer(timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK))
    , m_notifier(m_timer.Get(), QSocketNotifier::Read)
{
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this, handler = std::move(onRing)] {
        // The read fails when the clock was set. Either way it silences the descriptor.
        uint64_t expirations = 0;
        std::ignore = read(m_timer.Get(), &expirations, sizeof expirations);
        handler();
    });
}

void WallClockTimer::RingAt(const std::optional<QDateTime>& moment)
{
    itimerspec alarm{};
    if (moment) {
        const qint64 milliseconds = moment->toMSecsSinceEpoch();
        // 2500 ms become 2 s and 500,000,000 ns. A moment already past rings at once.
        alarm.it_value = {.tv_sec = milliseconds / 1000, .tv_nsec = milliseconds % 1000 * 1'000'000};
    }
    // Without a moment the time stays all zero, which disarms the timer.
    timerfd_settime(m_timer.Get(), moment ? TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET : 0, &alarm, nullptr);
}

} // namespace Orvinel::SolvaneApp::Platform
