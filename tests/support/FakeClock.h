#pragma once

#include "platform/system/Clock.h"

#include <vector>

namespace Orvinel::SolvaneApp::Testing {

/// A clock that stands still until it is moved. A delay moves it, and ends with the next turn of the event loop.
class FakeClock : public Platform::Clock {
public:
    /// Makes a new one the process's clock. The start is ISO 8601.
    static FakeClock& Install(const QString& start = "2026-03-10T12:00:00Z");

    void Set(const QDateTime& now) { m_now = now; }
    void Advance(std::chrono::milliseconds duration) { m_now = m_now.addMSecs(duration.count()); }

    /// Every delay asked for so far.
    const std::vector<std::chrono::milliseconds>& Delays() const { return m_delays; }

private:
    QDateTime Read() const override { return m_now.toLocalTime(); }
    QCoro::Task<> WaitAsync(std::chrono::milliseconds duration) override;

    QDateTime m_now;
    std::vector<std::chrono::milliseconds> m_delays;
};

} // namespace Orvinel::SolvaneApp::Testing
