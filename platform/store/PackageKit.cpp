/*
 * Runs one PackageKit transaction over the system bus as a coroutine. It asks the daemon for a
 * transaction object, attaches a listener to that object's signals, sends the hints and the wanted
 * method, and then waits until the listener has an outcome. A call that is refused throws, whereas
 * an error that the running transaction announces is returned in the outcome. The listener
 * collects packages and errors as they arrive and passes progress on to the caller.
 */
#include "platform/store/PackageKit.h"

#include "platform/base/Text.h"
#include "platform/settings/Transaction.h"
#include "platform/store/Store.h"
#include "platform/system/BusReply.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>

namespace Orvinel::SolvaneApp::Platform::PackageKit {
namespace {

const char Service[] = "org.freedesktop.PackageKit";
const char TransactionInterface[] = "org.freedesktop.PackageKit.Transaction";
// Also stands in for a percentage missing from a change, so one comparison filters out both cases.
constexpr uint UnknownPercentage = 101;

/// The service is away, switched off or closed to this user.
bool IsOutOfReach(const QDBusError& error)
{
    using enum QDBusError::ErrorType;
    return QList{ServiceUnknown, AccessDenied, NoReply, Timeout, TimedOut, Disconnected}.contains(error.type())
        || error.name().startsWith("org.freedesktop.DBus.Error.Spawn.")
        || error.name().startsWith("org.freedesktop.systemd1.");
}

QCoro::Task<QVariant> CallAsync(QString path, QString interface, QString method, QVariantList arguments = {})
{
    auto call = QDBusMessage::createMethodCall(Service, path, interface, method);
    call.setArguments(arguments);
    const QDBusPendingCall pending = QDBusConnection::systemBus().asyncCall(call);
    const QDBusMessage reply = co_await ReplyAsync(pending);
    // A method that returns nothing yields an invalid `QVariant` here, which callers may ignore.
    if (reply.type() == QDBusMessage::ReplyMessage)
        co_return reply.arguments().value(0);

    using enum StoreException::Cause;
    // The cause tells a service that cannot be reached from one that answered and refused.
    throw StoreStartException(Format("PackageKit refused {0}: {1}", method, reply.errorMessage()),
                              IsOutOfReach(reply) ? Circumstances : Fault);
}

/// Gathers what a transaction announces.
class Listener : public QObject {
    Q_OBJECT

public:
    Listener(const QString& path, std::function<void(const Progress&)> onProgress)
        : m_watcher(Service, QDBusConnection::systemBus(), QDBusServiceWatcher::WatchForOwnerChange)
        , m_onProgress(std::move(onProgress))
    {
        QDBusConnection bus = QDBusConnection::systemBus();
        // The empty signal name subscribes to all signals of the interface. Taking the whole
        // message lets one slot serve signals with different arguments.
        bus.connect(Service, path, TransactionInterface, {}, this, SLOT(OnSignal(QDBusMessage)));
        bus.connect(Service, path, "org.freedesktop.DBus.Properties", "PropertiesChanged", this,
                    SLOT(OnPropertiesChanged(QString, QVariantMap)));
        // If the daemon dies it sends no "Finished", and without this the waiting coroutine would
        // never resume.
        connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &Listener::Abandon);
    }

    QCoro::Task<Outcome> WaitAsync() const { return m_ended.WaitAsync(); }

private Q_SLOTS:
    void OnSignal(const QDBusMessage& signal)
    {
        // Read before the signal is known; `value` gives an empty variant for a missing argument,
        // so a signal without any is harmless here.
        const uint code = signal.arguments().value(0).toUInt();
        const QString text = signal.arguments().value(1).toString();
        if (signal.member() == "Package") {
            m_outcome.Packages.push_back({Info(code), text});
        } else if (signal.member() == "ErrorCode") {
            m_outcome.Reason = Error(code);
            m_outcome.Details = text;
        } else if (signal.member() == "Finished") {
            m_outcome.Ending = Exit(code);
            // Completes with all that was gathered up to now, so packages and the error code have
            // to be announced before this signal.
            m_ended.Complete(m_outcome);
        } else if (signal.member() == "Destroy") {
            Abandon();
        }
    }

    void OnPropertiesChanged(const QString&, const QVariantMap& changed)
    {
        // The last activity's percentage would otherwise stand until the next one has made progress.
        if (changed.contains("Status")) {
            m_progress.Activity = Status(changed["Status"].toUInt());
            m_progress.Percentage = 0;
        }
        // Comes after the reset above, so a change that carries both a new status and 40 percent
        // ends at 40, not 0.
        if (const uint percentage = changed.value("Percentage", UnknownPercentage).toUInt();
            percentage < UnknownPercentage)
            m_progress.Percentage = percentage;
        if (changed.contains("DownloadSizeRemaining"))
            m_progress.DownloadSizeRemaining = changed["DownloadSizeRemaining"].toULongLong();
        // Changes that arrive after the end are recorded but no longer reported to the caller.
        if (m_onProgress && !m_ended.IsComplete())
            m_onProgress(m_progress);
    }

private:
    // Uses a fresh outcome, so packages gathered before the break are not handed on.
    void Abandon() { m_ended.Complete({.Details = "The service ended without an answer."}); }

    QDBusServiceWatcher m_watcher;
    std::function<void(const Progress&)> m_onProgress;
    Progress m_progress;
    Outcome m_outcome;
    Completion<Outcome> m_ended;
};

} // namespace

bool IsAvailable()
{
    const QDBusConnectionInterface* bus = QDBusConnection::systemBus().interface();
    // A service that is not running still counts if the bus can start it on demand. The interface
    // pointer is null without a bus connection.
    return bus && (bus->isServiceRegistered(Service) || bus->activatableServiceNames().value().contains(Service));
}

QCoro::Task<Outcome> RunAsync(Request request)
{
    const QVariant created = co_await CallAsync("/org/freedesktop/PackageKit", Service, "CreateTransaction");
    const QString path = created.value<QDBusObjectPath>().path();
    // Attached before the method is called, so that even a transaction that ends at once is heard.
    // It lives in the coroutine's frame and thus stays connected across the waits below.
    Listener listener(path, request.OnProgress);

    const QStringList hints{request.IsInteractive ? "interactive=true" : "interactive=false"};
    // Hints are a setting of this one transaction and have to reach it before its method starts.
    co_await CallAsync(path, TransactionInterface, "SetHints", {QVariant(hints)});
    co_await CallAsync(path, TransactionInterface, request.Method, request.Arguments);
    co_return co_await listener.WaitAsync();
}

} // namespace Orvinel::SolvaneApp::Platform::PackageKit

#include "PackageKit.moc"
