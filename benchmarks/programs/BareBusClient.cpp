// The least that a listener like the agent can cost: an event loop and both buses.

#include <QCoreApplication>
#include <QDBusConnection>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (!QDBusConnection::sessionBus().isConnected() || !QDBusConnection::systemBus().isConnected())
        return 1;
    return QCoreApplication::exec();
}
