/*
 * Answers questions about the machine's connections by reading properties from NetworkManager, and
 * from ModemManager for roaming, with blocking calls on the system bus. Read turns a failure into
 * an empty map, so the code above it compares missing values instead of handling errors.
 * InternetProfile starts at the manager object, follows object paths to the active connection, its
 * devices and its access point, and builds one value from them. StatusWatcher computes that value
 * again on bus signals and calls its handler when it differs from the last one, signal bars left
 * out.
 */
#include "platform/network/Network.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>

namespace Orvinel::SolvaneApp::Platform {
namespace {

const QString Manager = "org.freedesktop.NetworkManager";
const QString ManagerPath = "/org/freedesktop/NetworkManager";
const QString PropertiesInterface = "org.freedesktop.DBus.Properties";
// Bounds a single call; a query that walks several objects can block for several times this long.
constexpr int CallTimeoutMilliseconds = 5000;

// The numbers of NetworkManager's and ModemManager's D-Bus interfaces.
constexpr uint StateUnknown = 0;
constexpr uint StateConnectedGlobal = 70;
constexpr uint ConnectivityPortal = 2;
constexpr uint MeteredYes = 1;
constexpr uint MeteredGuessYes = 3;
constexpr uint DeviceUnmanaged = 10;
constexpr uint DeviceWifi = 2;
constexpr uint DeviceModem = 8;
constexpr uint RegistrationRoaming = 5;

/// An object's properties; none when it or its service is not there.
QVariantMap Read(const QString& path, const QString& interface, const QString& service = Manager)
{
    // A missing path property arrives here as an empty string, and "/" is how NetworkManager
    // writes "no object". Neither is worth a call.
    if (!path.startsWith('/') || path == "/")
        return {};
    auto call = QDBusMessage::createMethodCall(service, path, PropertiesInterface, "GetAll");
    call << interface;
    // Asking must not start a service that the user has stopped.
    call.setAutoStartService(false);
    return QDBusReply<QVariantMap>(QDBusConnection::systemBus().call(call, QDBus::Block, CallTimeoutMilliseconds))
        .value();
}

// Reads the object that a path property points to. A missing property ends in an empty map, so
// calls can be chained without checks.
QVariantMap Follow(const QVariant& path, const QString& interfaceSuffix)
{
    return Read(path.value<QDBusObjectPath>().path(), Manager + interfaceSuffix);
}

bool AnyDevice(const QVariantMap& owner, const std::function<bool(const QVariantMap&)>& test)
{
    // Each device costs one more blocking call, and the search stops at the first that passes.
    return std::ranges::any_of(qdbus_cast<QList<QDBusObjectPath>>(owner["Devices"]), [&](const QDBusObjectPath& path) {
        return test(Read(path.path(), Manager + ".Device"));
    });
}

bool HasDeviceOfType(uint type)
{
    return AnyDevice(Read(ManagerPath, Manager),
                     [&](const QVariantMap& device) { return device["DeviceType"] == type; });
}

/// The gateway tells a way out from the loopback device and from the links of containers.
bool IsUnmanagedUplink(const QVariantMap& device)
{
    // A missing configuration object or gateway reads as an empty string. IPv6 is asked when IPv4
    // has no gateway.
    const auto hasGateway = [&](const char* key, const char* interfaceSuffix) {
        return !Follow(device[key], interfaceSuffix).value("Gateway").toString().isEmpty();
    };
    return device["State"] == DeviceUnmanaged
        && (hasGateway("Ip4Config", ".IP4Config") || hasGateway("Ip6Config", ".IP6Config"));
}

bool IsRoaming(const QVariantMap& device)
{
    const QString modemManager = "org.freedesktop.ModemManager1";
    // The device's Udi serves as the modem's object path. Where ModemManager has no such object
    // the map is empty, and the comparison below is false.
    const QVariantMap modem = Read(device["Udi"].toString(), modemManager + ".Modem.Modem3gpp", modemManager);
    return modem["RegistrationState"] == RegistrationRoaming;
}

Connectivity LevelOf(const QVariantMap& manager)
{
    // The portal is tested first, so it wins over whatever State says.
    if (manager["Connectivity"] == ConnectivityPortal)
        return Connectivity::ConstrainedInternetAccess;
    return manager["State"] == StateConnectedGlobal ? Connectivity::InternetAccess : Connectivity::LocalAccess;
}

class StatusWatcher : public QObject {
    Q_OBJECT

public:
    explicit StatusWatcher(std::function<void()> handler)
        : m_handler(std::move(handler))
        , m_service(Manager, QDBusConnection::systemBus())
    {
        // Both subscriptions are made before the first status is read, so a change in between
        // leads to a Check instead of being missed.
        connect(&m_service, &QDBusServiceWatcher::serviceOwnerChanged, this, &StatusWatcher::Check);
        // Only the manager's own object: access points announce their strength all day long.
        QDBusConnection::systemBus().connect(Manager, ManagerPath, PropertiesInterface, "PropertiesChanged", this,
                                             SLOT(Check()));
        m_last = Status();
    }

    /// The handler itself may be the one that ends the subscription.
    void Stop()
    {
        // An empty handler silences a Check that is still to come. Deletion is deferred because
        // Stop may run inside this object's own Check.
        m_handler = nullptr;
        deleteLater();
    }

private Q_SLOTS:
    void Check()
    {
        // The copy keeps the function alive while it runs, even if it calls Stop and so empties
        // the member.
        const auto handler = m_handler;
        if (!handler)
            return;
        const auto status = Status();
        // The new status is stored before the handler runs, so a repeated signal with an equal
        // status does nothing.
        if (std::exchange(m_last, status) != status)
            handler();
    }

private:
    static std::optional<InternetConnection> Status()
    {
        auto profile = Network::InternetProfile();
        if (profile)
            profile->SignalBars.reset();
        return profile;
    }

    std::function<void()> m_handler;
    QDBusServiceWatcher m_service;
    std::optional<InternetConnection> m_last;
};

} // namespace

std::optional<InternetConnection> Network::InternetProfile()
{
    const QVariantMap manager = Read(ManagerPath, Manager);
    // An absent NetworkManager also reads as 0 here, and gets the default profile.
    if (manager["State"].toUInt() == StateUnknown)
        return InternetConnection{};

    const QVariantMap connection = Follow(manager["PrimaryConnection"], ".Connection.Active");
    // Without a primary connection, an unmanaged device with a gateway still counts as online.
    if (connection.isEmpty())
        return AnyDevice(manager, IsUnmanagedUplink) ? std::optional(InternetConnection{}) : std::nullopt;

    const QString type = manager["PrimaryConnectionType"].toString();
    InternetConnection profile{
        .Level = LevelOf(manager),
        // A connection over Bluetooth is a telephone's.
        .IsWwan = type == "gsm" || type == "cdma" || type == "bluetooth",
        .Names = {connection["Id"].toString()},
    };
    if (manager["Metered"] == MeteredYes || manager["Metered"] == MeteredGuessYes)
        profile.Cost.Type = Metering::Variable;
    // The devices are those of the active connection, not all of the machine's, and the modems are
    // asked just for a cellular or Bluetooth profile.
    profile.Cost.Roaming = profile.IsWwan && AnyDevice(connection, IsRoaming);
    if (type == "802-11-wireless") {
        const QVariant percent = Follow(connection["SpecificObject"], ".AccessPoint").value("Strength");
        // Rounds up to fifths: 0 gives no bars, 20 gives (20 + 19) / 20 = 1, 21 gives 2 and 100
        // gives 5.
        if (percent.isValid())
            profile.SignalBars = (percent.toInt() + 19) / 20;
    }
    return profile;
}

bool Network::HasWwanDevice()
{
    return HasDeviceOfType(DeviceModem);
}

bool Network::HasWlanDevice()
{
    return HasDeviceOfType(DeviceWifi);
}

Subscription Network::WatchStatus(std::function<void()> handler)
{
    // The pointer's deleter is Stop instead of delete, so releasing the last reference ends the
    // watch.
    return Subscription(
        std::shared_ptr<StatusWatcher>(new StatusWatcher(std::move(handler)), std::mem_fn(&StatusWatcher::Stop)));
}

} // namespace Orvinel::SolvaneApp::Platform

#include "Network.moc"
