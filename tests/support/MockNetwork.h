#pragma once

#include "platform/Enums.h"
#include "tests/support/PrivateBus.h"

namespace Orvinel::SolvaneApp::Testing {

struct NetworkState {
    /// `None` is offline: there is no connection at all.
    Platform::Connectivity level = Platform::Connectivity::InternetAccess;
    bool metered = false;
    bool cellular = false;
};

inline constexpr NetworkState Offline{.level = Platform::Connectivity::None};

/// NetworkManager with one wired device, on a private system bus that already runs:
///
///     const PrivateBus bus(QDBusConnection::SystemBus);
///     const MockNetwork network({.metered = true});
class MockNetwork : public MockService {
public:
    explicit MockNetwork(const NetworkState& state = {});

    /// Queries see the new state at once; those who watch hear of it from the event loop.
    void Set(const NetworkState& state) const;

    /// Adds an object with these properties, for what the state cannot say.
    void AddObject(const QString& path, const QString& interface, const QVariantMap& properties) const;

    static constexpr char Name[] = "org.freedesktop.NetworkManager";
    static constexpr char Path[] = "/org/freedesktop/NetworkManager";
};

} // namespace Orvinel::SolvaneApp::Testing
