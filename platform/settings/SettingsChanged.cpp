#include "platform/settings/SettingsChanged.h"

#include "platform/base/Async.h"
#include "platform/settings/StoredData.h"
#include "platform/storage/XdgFolders.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QPointer>

namespace Orvinel::SolvaneApp::Platform {
namespace {

constexpr char ObjectPath[] = "/org/orvinel/Solvane/Data";
constexpr char Interface[] = "org.orvinel.Solvane.Data";
constexpr char SignalName[] = "Changed";
constexpr int DeliveryTimeoutMilliseconds = 2000;

/// Travels with the signal, since a second profile may share the bus.
QString Profile()
{
    return XdgFolders::Configuration().Path();
}

class SettingsChangedListener : public QObject {
    Q_OBJECT

public:
    SettingsChangedListener()
        : QObject(QCoreApplication::instance())
    {
        QDBusConnection::sessionBus().connect({}, ObjectPath, Interface, SignalName, this, SLOT(Hear(QString)));
    }

    Event<> Changed;

public Q_SLOTS:
    void Hear(const QString& profile) const
    {
        // An exception must not travel through Qt's event loop.
        try {
            if (profile == Profile())
                Changed.Raise();
        } catch (const std::exception& error) {
            PrintFailure(error);
        }
    }
};

QPointer<SettingsChangedListener> listener;

} // namespace

void StoredData::SignalSettingsChanged()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.send(QDBusMessage::createSignal(ObjectPath, Interface, SignalName) << Profile())) {
        // Qt sends from another thread, and a task may exit next. The bus answers only after it has had the signal.
        bus.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                                "GetId"),
                 QDBus::Block, DeliveryTimeoutMilliseconds);
    } else if (listener) {
        QMetaObject::invokeMethod(listener, [] { listener->Hear(Profile()); }, Qt::QueuedConnection);
    }
}

Event<>& StoredData::SettingsChanged()
{
    if (!listener)
        listener = new SettingsChangedListener;
    return listener->Changed;
}

} // namespace Orvinel::SolvaneApp::Platform

#include "SettingsChanged.moc"
