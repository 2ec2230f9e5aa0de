#pragma once

#include <QCoroTask>
#include <QDateTime>

#include <chrono>
#include <memory>

namespace Orvinel::SolvaneApp::Platform {

/// The time of day and waiting. All code asks here, so that tests can move time instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;

    /// The present, in the local time zone.
    static QDateTime Now();

    /// Waits without holding a thread, never for less than the duration.
    static QCoro::Task<> DelayAsync(std::chrono::milliseconds duration);

    static void Replace(std::shared_ptr<Clock> clock);

protected:
    virtual QDateTime Read() const;
    virtual QCoro::Task<> WaitAsync(std::chrono::milliseconds duration);
};

} // namespace Orvinel::SolvaneApp::Platform
