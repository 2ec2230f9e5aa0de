/*
 * Boils the signals of logind, the screen savers and the session bus down to three events. The
 * slots reduce what arrives to two flags, locked and asleep, and AnnounceReturn raises
 * UserReturned from them unless an echo window is open. Lock and property signals come in for
 * every session on the machine, so they are compared with the path that FindSession stored; if
 * none was found at construction, such a signal makes it look again. A logout is told through
 * Ended.
 */
#include "platform/agent/SessionMonitor.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusReply>

using namespace std::chrono_literals;

namespace Orvinel::SolvaneApp::Platform {
namespace {

constexpr char Logind[] = "org.freedesktop.login1";
constexpr char ManagerPath[] = "/org/freedesktop/login1";
constexpr char ManagerInterface[] = "org.freedesktop.login1.Manager";
constexpr char SessionInterface[] = "org.freedesktop.login1.Session";
constexpr char PropertiesInterface[] = "org.freedesktop.DBus.Properties";

// Each is the name of a service and of its interface.
constexpr const char* ScreenSavers[] = {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver",
                                        "org.cinnamon.ScreenSaver", "org.mate.ScreenSaver", "org.xfce.ScreenSaver"};

// One unlock can arrive twice, say from a screen saver at second 0 and from logind at second 2.
// The second report finds 8 of the 10 seconds left and is dropped.
constexpr auto EchoTime = 10s;
// The calls block the calling thread, so this bounds how long one call to a silent logind can hold
// it up.
constexpr int TimeoutMilliseconds = 5000;

QDBusMessage CallLogind(const QString& path, const QString& interface, const QString& method, const QString& argument)
{
    auto call = QDBusMessage::createMethodCall(Logind, path, interface, method);
    return QDBusConnection::systemBus().call(call << argument, QDBus::Block, TimeoutMilliseconds);
}

// A failed call gives an empty map, which FindSession takes for no session and IsClosing for one
// that is not closing.
QVariantMap ReadSession(const QString& path)
{
    return QDBusReply<QVariantMap>(CallLogind(path, PropertiesInterface, "GetAll", SessionInterface)).value();
}

/// A session that the user has left stays in this state for as long as one of its processes lives, the agent included.
bool IsClosing(const QVariantMap& session)
{
    return session.value("State").toString() == "closing";
}

} // namespace

SessionMonitor::SessionMonitor()
    : m_logind(Logind, QDBusConnection::systemBus())
{
    auto system = QDBusConnection::systemBus();
    system.connect(Logind, ManagerPath, ManagerInterface, "PrepareForSleep", this, SLOT(OnPrepareForSleep(bool)));
    system.connect(Logind, ManagerPath, ManagerInterface, "SessionRemoved", this,
                   SLOT(OnSessionRemoved(QString, QDBusObjectPath)));
    // The empty path subscribes to the objects of all sessions, which works before the own one is
    // known. OnSessionSignal then sorts out the others.
    for (const char* name : {"Lock", "Unlock"})
        system.connect(Logind, {}, SessionInterface, name, this, SLOT(OnSessionSignal(QDBusMessage)));
    system.connect(Logind, {}, PropertiesInterface, "PropertiesChanged", {SessionInterface}, {}, this,
                   SLOT(OnSessionChanged(QDBusMessage)));

    auto session = QDBusConnection::sessionBus();
    for (const char* name : ScreenSavers)
        session.connect(name, {}, name, "ActiveChanged", this, SLOT(SetLocked(bool)));
    session.connect({}, "/org/freedesktop/DBus/Local", "org.freedesktop.DBus.Local", "Disconnected", this,
                    SLOT(OnBusLost()));

    connect(&m_logind, &QDBusServiceWatcher::serviceRegistered, this, &SessionMonitor::FindSession);
    // A logind that goes away after the sleep warning can no longer announce the waking. Without
    // this, m_isAsleep would stay set and hold back UserReturned.
    connect(&m_logind, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (m_isAsleep)
            OnPrepareForSleep(false);
    });
    FindSession();
}

void SessionMonitor::FindSession()
{
    // "auto" is the caller's session or, for a process that the user's service manager started, the graphical one.
    for (const QString& id : {QString("auto"), qEnvironmentVariable("XDG_SESSION_ID", "auto")}) {
        const QDBusReply<QDBusObjectPath> reply = CallLogind(ManagerPath, ManagerInterface, "GetSession", id);
        const QVariantMap session = reply.isValid() ? ReadSession(reply.value().path()) : QVariantMap();
        if (session.isEmpty() || IsClosing(session))
            continue;
        m_sessionPath = reply.value().path();
        // Only a difference goes through SetLocked. At the start no echo window is open, so
        // passing on an unchanged false would raise UserReturned though nobody has returned.
        if (const bool isLocked = session.value("LockedHint").toBool(); isLocked != m_isLocked)
            SetLocked(isLocked);
        return;
    }
}

bool SessionMonitor::IsOwnSession(const QString& path)
{
    if (m_sessionPath.isEmpty())
        FindSession();
    return path == m_sessionPath;
}

void SessionMonitor::OnPrepareForSleep(bool isAsleep)
{
    m_isAsleep = isAsleep;
    if (isAsleep)
        return;
    // Waking counts as a new return even if the last one was under 10 seconds ago. With the screen
    // still locked only Resumed is raised, and UserReturned waits for the unlock.
    m_echoes = {};
    AnnounceReturn();
    Resumed.Raise();
}

void SessionMonitor::OnSessionSignal(const QDBusMessage& message)
{
    if (!IsOwnSession(message.path()))
        return;
    // "Lock" is only a request, and many lockers that follow it never say when they are done.
    if (message.member() == "Lock")
        m_echoes = {};
    else
        SetLocked(false);
}

void SessionMonitor::OnSessionChanged(const QDBusMessage& message)
{
    if (!IsOwnSession(message.path()))
        return;
    // The signal carries the interface, the changed values and the names of invalidated ones, so
    // index 1 holds the values.
    const auto changes = qdbus_cast<QVariantMap>(message.arguments().value(1));
    if (changes.contains("LockedHint"))
        SetLocked(changes.value("LockedHint").toBool());
    // At logout logind announces that the session is no longer active, but not always its new state.
    if ((changes.contains("State") || changes.contains("Active")) && IsClosing(ReadSession(m_sessionPath)))
        Ended.Raise();
}

// A second sign of the logout, after the closing state. Ended can therefore be raised more than
// once for one session.
void SessionMonitor::OnSessionRemoved(const QString&, const QDBusObjectPath& path)
{
    if (path.path() == m_sessionPath)
        Ended.Raise();
}

void SessionMonitor::OnBusLost()
{
    Ended.Raise();
}

void SessionMonitor::SetLocked(bool isLocked)
{
    m_isLocked = isLocked;
    // Locking ends the echo window, so an unlock 3 seconds later still counts as a return.
    if (isLocked)
        m_echoes = {};
    AnnounceReturn();
}

// Needs both flags down: an unlock during the sleep warning announces nothing until
// OnPrepareForSleep(false).
void SessionMonitor::AnnounceReturn()
{
    if (m_isLocked || m_isAsleep || !m_echoes.hasExpired())
        return;
    m_echoes.setRemainingTime(EchoTime);
    UserReturned.Raise();
}

} // namespace Orvinel::SolvaneApp::Platform
