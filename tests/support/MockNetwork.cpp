/*
 * Shapes dbusmock's NetworkManager template into the network that a test describes. The
 * constructor adds a device, an active connection and a method called Change, and then Set sends
 * each state through that method. The state lives in the mock service, not in this object, which
 * is why Set can be const.
 */
#include "tests/support/MockNetwork.h"

#include <QDBusArgument>
#include <QDBusMetaType>

namespace Orvinel::SolvaneApp::Testing {

using Platform::Connectivity;

namespace {

const char ConnectionPath[] = "/org/freedesktop/NetworkManager/ActiveConnection/1";

// Changes several properties with one signal. dbusmock's own UpdateProperties fails on an object path.
const char ChangeScript[] = R"(
name = "org.freedesktop.NetworkManager"
self.props[name].update(args[0])
self.EmitSignal("org.freedesktop.DBus.Properties", "PropertiesChanged", "sa{sv}as", [name, args[0], []])
)";

/// dbusmock wants a list of these with every object, even an empty one.
struct Method {};

// Qt derives the D-Bus signature from what this writes: four strings in a structure, (ssss).
QDBusArgument& operator<<(QDBusArgument& argument, const Method&)
{
    argument.beginStructure();
    argument << QString() << QString() << QString() << QString();
    argument.endStructure();
    return argument;
}

// Registering the type requires this operator too, but nothing here receives a Method, so it reads
// nothing.
const QDBusArgument& operator>>(const QDBusArgument& argument, Method&)
{
    return argument;
}

} // namespace

MockNetwork::MockNetwork(const NetworkState& state)
    : MockService(QDBusConnection::SystemBus, Name, {"--template", "networkmanager"})
{
    constexpr int Activated = 100;
    Call(Path, MockInterface, "AddEthernetDevice", {"eth0", "eth0", Activated});
    AddObject(ConnectionPath, QString(Name) + ".Connection.Active", {{"Id", "Home"}});
    // Has to come before Set, which calls this method.
    Call(Path, MockInterface, "AddMethod", {Name, "Change", "a{sv}", "", ChangeScript});
    Set(state);
}

void MockNetwork::Set(const NetworkState& state) const
{
    // NetworkManager's state and connectivity for each level.
    constexpr std::pair<uint, uint> Numbers[] = {{20, 1}, {60, 3}, {60, 2}, {70, 4}};
    // Indexed by the enum's numeric value, so the pairs must keep the order of Connectivity, and a
    // new level needs a pair of its own.
    const auto [managerState, connectivity] = Numbers[static_cast<int>(state.level)];
    const bool isOffline = state.level == Connectivity::None;
    const QVariantMap properties{
        {"State", managerState},
        {"Connectivity", connectivity},
        {"Metered", state.metered ? 1U : 4U},
        {"PrimaryConnection", QVariant::fromValue(QDBusObjectPath(isOffline ? "/" : ConnectionPath))},
        {"PrimaryConnectionType", state.cellular ? "gsm" : "802-3-ethernet"},
    };
    Call(Path, Name, "Change", {properties});
}

void MockNetwork::AddObject(const QString& path, const QString& interface, const QVariantMap& properties) const
{
    QDBusArgument noMethods;
    // The array is empty but still carries its element type, so it goes out as a(ssss). An empty
    // QVariantList would go out as av.
    noMethods.beginArray(qDBusRegisterMetaType<Method>());
    noMethods.endArray();
    Call(Path, MockInterface, "AddObject", {path, interface, properties, QVariant::fromValue(noMethods)});
}

} // namespace Orvinel::SolvaneApp::Testing
