#pragma once

#include "platform/Enums.h"
#include "platform/base/Event.h"

#include <QStringList>

#include <optional>

namespace Orvinel::SolvaneApp::Platform {

struct ConnectionCost {
    /// `Variable` for a connection that is metered, by the user's word or by NetworkManager's guess.
    Metering Type = Metering::Unrestricted;
    /// Whether the modem is registered with a foreign network.
    bool Roaming = false;

    // No service on Linux knows of data plans, so these are never set.
    bool BackgroundDataUsageRestricted = false;
    bool ApproachingDataLimit = false;
    bool OverDataLimit = false;

    bool operator==(const ConnectionCost&) const = default;
};

struct InternetConnection {
    Connectivity Level = Connectivity::InternetAccess;
    ConnectionCost Cost;
    bool IsWwan = false;
    QStringList Names;
    /// From 0 to 5, for a wireless connection.
    std::optional<int> SignalBars;

    bool operator==(const InternetConnection&) const = default;
};

/// The machine's connections, as NetworkManager knows them. Without it, or on a link that it does not manage, there is
/// one unmetered connection to the internet. Nothing here throws.
namespace Network {

/// The connection that leads to the internet, or none when the machine is offline. Asked anew on every call.
std::optional<InternetConnection> InternetProfile();

/// Whether the machine has a cellular or a wireless device, connected or not.
bool HasWwanDevice();
bool HasWlanDevice();

/// Calls the handler whenever the internet profile changes in more than its signal strength, also when that is because
/// NetworkManager has come or gone. Never polls.
Subscription WatchStatus(std::function<void()> handler);

} // namespace Network

} // namespace Orvinel::SolvaneApp::Platform
