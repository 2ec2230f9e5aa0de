#pragma once

#include "tests/support/ChildProcess.h"

#include <QDBusConnection>
#include <QVariant>

namespace Orvinel::SolvaneApp::Testing {

/// A message bus at the address that the temporary home names. Start it before anything asks for that bus: Qt tries to
/// connect only once. It activates no service.
class PrivateBus {
public:
    explicit PrivateBus(QDBusConnection::BusType type);

private:
    ChildProcess m_daemon;
};

/// A service played by python-dbusmock, on a private bus that already runs. It leaves the bus with this object.
class MockService {
public:
    /// `what` is dbusmock's command line: `{"--template", "upower"}`, or a name, a path and an interface.
    MockService(QDBusConnection::BusType type, QString name, const QStringList& what);

    /// Calls a method of the service, or of dbusmock's own interface, and throws when it fails.
    QVariantList Call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const;

    /// Sets a property, adding it when the template lacks it, and announces the change.
    void SetProperty(const QString& path, const QString& interface, const QString& name, const QVariant& value) const;

    static constexpr char MockInterface[] = "org.freedesktop.DBus.Mock";

private:
    QDBusConnection m_bus;
    QString m_name;
    ChildProcess m_process;
};

} // namespace Orvinel::SolvaneApp::Testing
