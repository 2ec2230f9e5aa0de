#pragma once

#include "platform/Enums.h"

#include <chrono>

/// The machine's power state, read afresh on each call. A service that is absent or does not answer means "no".
namespace Orvinel::SolvaneApp::Platform::Power {

/// Whether a battery powers the machine itself, as UPower sees it. One in a mouse does not count.
bool HasBattery();

struct BatteryState {
    BatteryStatus Status = BatteryStatus::NotPresent;
    int ChargePercent = 100;
    /// Zero unless the battery is discharging and UPower has an estimate.
    std::chrono::seconds TimeToEmpty{};
};

BatteryState Battery();

/// Whether power-profiles-daemon is in its power-saver profile.
bool IsEnergySaverOn();

/// The time since the machine started, sleep included.
std::chrono::milliseconds Uptime();

} // namespace Orvinel::SolvaneApp::Platform::Power
