/*
 * Starts a dbus-daemon as a child process and plays services on it through python-dbusmock. The
 * daemon listens where the environment's bus address points, so that address must be set first,
 * and the bus must run before a service connects to it. Both constructors wait until their process
 * is ready and throw otherwise, so a test can make calls right away.
 */
#include "tests/support/PrivateBus.h"

#include "tests/support/Testing.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace Orvinel::SolvaneApp::Testing {
namespace {

const char BusConfiguration[] = R"(<busconfig>
  <listen>{0}</listen>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>)";

QString KindOf(QDBusConnection::BusType type)
{
    return type == QDBusConnection::SystemBus ? "system" : "session";
}

QString WriteConfiguration(QDBusConnection::BusType type)
{
    // For the system bus this reads DBUS_SYSTEM_BUS_ADDRESS and writes system-bus.conf below the
    // home.
    const QString address = qEnvironmentVariable(qPrintable(Format("DBUS_{0}_BUS_ADDRESS", KindOf(type).toUpper())));
    return MakeFile(KindOf(type) + "-bus.conf", Format(BusConfiguration, address).toUtf8()).Path();
}

} // namespace

PrivateBus::PrivateBus(QDBusConnection::BusType type)
    : m_daemon("dbus-daemon", {"--nofork", "--print-address", "--config-file=" + WriteConfiguration(type)})
{
    // The daemon prints its address, which contains the guid, once it listens; before that a
    // client could not connect.
    if (!m_daemon.WaitForOutput("guid="))
        throw Exception("The bus did not start: " + m_daemon.Errors());
}

MockService::MockService(QDBusConnection::BusType type, QString name, const QStringList& what)
    : m_bus(type == QDBusConnection::SystemBus ? QDBusConnection::systemBus() : QDBusConnection::sessionBus())
    , m_name(std::move(name))
    , m_process("/usr/bin/python3", QStringList{"-m", "dbusmock", "--" + KindOf(type)} + what)
{
    const auto isOnBus = [this] { return m_bus.interface()->isServiceRegistered(m_name).value(); };
    // The wait also ends when the process does, which spares the full timeout on a failed start.
    // The name is therefore asked for once more.
    if (!m_bus.isConnected() || !Eventually([&] { return isOnBus() || !m_process.IsRunning(); }) || !isOnBus())
        throw Exception(Format("{0} did not come up: {1}", m_name, m_process.Errors()));
}

QVariantList MockService::Call(const QString& path, const QString& interface, const QString& method,
                               const QVariantList& arguments) const
{
    auto call = QDBusMessage::createMethodCall(m_name, path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Exception(Format("{0} failed: {1}", method, reply.errorMessage()));
    return reply.arguments();
}

void MockService::SetProperty(const QString& path, const QString& interface, const QString& name,
                              const QVariant& value) const
{
    // The wrapper makes the value travel as a D-Bus variant, which both methods expect, and not as
    // its bare type.
    const QVariantList arguments{interface, name, QVariant::fromValue(QDBusVariant(value))};
    try {
        Call(path, MockInterface, "AddProperty", arguments);
    } catch (const Exception&) {
        // It exists already.
    }
    Call(path, "org.freedesktop.DBus.Properties", "Set", arguments);
}

} // namespace Orvinel::SolvaneApp::Testing
