#pragma once

#include "platform/system/Clock.h"
#include "tests/preload/ClockShift.h"

namespace Orvinel::SolvaneApp::Testing {

/// A running clock that the test shares with every program it starts from now on, and moves for all of them at once.
/// A running agent notices each move. Moves are in whole seconds.
class MovedClock : public Platform::Clock {
public:
    /// Makes a new one the process's clock. It starts at the real time.
    static MovedClock& Install();

    /// Sets the time of day alone, as a user or a time server does.
    void Set(const QDateTime& now);
    /// Lets time pass as it does in sleep: the time of day and the uptime go on, and time-outs stand still.
    void Advance(std::chrono::seconds duration);
    /// Lets time pass for the programs' time-outs too.
    void AdvanceAwake(std::chrono::seconds duration);
    /// Lets the uptime start again from zero.
    void Reboot();

private:
    QDateTime Read() const override;
    void Publish() const;

    ClockShift m_shift;
};

} // namespace Orvinel::SolvaneApp::Testing
