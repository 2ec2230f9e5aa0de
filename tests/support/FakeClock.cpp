/*
 * Installs itself through the base class's Replace, and logs each awaited delay before advancing
 * by it, so that waiting code finishes without real waiting.
 */
#include "tests/support/FakeClock.h"

namespace Orvinel::SolvaneApp::Testing {

FakeClock& FakeClock::Install(const QString& start)
{
    const auto clock = std::make_shared<FakeClock>();
    clock->Set(QDateTime::fromString(start, Qt::ISODate));
    Replace(clock);
    return *clock;
}

QCoro::Task<> FakeClock::WaitAsync(std::chrono::milliseconds duration)
{
    m_delays.push_back(duration);
    Advance(duration);
    return Clock::WaitAsync({});
}

} // namespace Orvinel::SolvaneApp::Testing
