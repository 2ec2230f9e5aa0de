#pragma once

#include "platform/base/Event.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>

namespace Orvinel::SolvaneApp::Platform {

/// Follows the user's coming and going through logind and the desktop's screen saver. Either may be absent, start late
/// or restart; as long as neither says otherwise, the user is there.
class SessionMonitor : public QObject {
    Q_OBJECT

public:
    SessionMonitor();

    bool IsLocked() const { return m_isLocked; }
    /// True from the warning that the machine will sleep until it has woken.
    bool IsAsleep() const { return m_isAsleep; }

    /// The screen was unlocked, or the machine woke with the screen unlocked. Once, however many services report it.
    Event<> UserReturned;
    /// The machine woke, or nothing says any longer that it sleeps.
    Event<> Resumed;
    /// The user has logged out.
    Event<> Ended;

private Q_SLOTS:
    void OnPrepareForSleep(bool isAsleep);
    void OnSessionSignal(const QDBusMessage& message);
    void OnSessionChanged(const QDBusMessage& message);
    void OnSessionRemoved(const QString& id, const QDBusObjectPath& path);
    void SetLocked(bool isLocked);
    void OnBusLost();

private:
    void FindSession();
    bool IsOwnSession(const QString& path);
    void AnnounceReturn();

    QDBusServiceWatcher m_logind;
    QString m_sessionPath;
    bool m_isLocked = false;
    bool m_isAsleep = false;
    /// Until it expires, news of a return only repeats the last one.
    QDeadlineTimer m_echoes;
};

} // namespace Orvinel::SolvaneApp::Platform
