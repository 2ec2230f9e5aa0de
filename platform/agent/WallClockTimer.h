#pragma once

#include "platform/storage/FileDescriptor.h"

#include <QDateTime>
#include <QSocketNotifier>

#include <functional>
#include <optional>

namespace Orvinel::SolvaneApp::Platform {

/// An alarm for a moment on the wall clock. Unlike a `QTimer` it counts the time that the machine sleeps, and it also
/// rings when the clock is set. It does not wake the machine.
class WallClockTimer {
public:
    explicit WallClockTimer(std::function<void()> onRing);

    /// Takes the place of the moment set before. None switches the alarm off.
    void RingAt(const std::optional<QDateTime>& moment);

private:
    FileDescriptor m_timer;
    QSocketNotifier m_notifier;
};

} // namespace Orvinel::SolvaneApp::Platform
