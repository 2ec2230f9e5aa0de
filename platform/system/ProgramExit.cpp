#include "platform/system/ProgramExit.h"

#include "platform/base/Async.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QThreadPool>

#include <unistd.h>

// The address sanitizer brings the leak checker along, which would run among the exit handlers.
#if defined(__SANITIZE_ADDRESS__)
#define SOLVANE_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOLVANE_CHECKS_LEAKS 1
#endif
#endif
#ifdef SOLVANE_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// Qt D-Bus's connection thread belongs to a global static that only the exit handlers would stop. It holds nothing
/// once the buses have answered.
constexpr char BusThread[] = "QDBusConnection";
/// GLib's worker threads, of its file monitors and of its D-Bus connections, which the desktop's settings start. Like
/// Qt D-Bus's, they live as long as the process and hold nothing of ours.
constexpr std::array GLibThreads{"gmain", "gdbus", "dconf worker"};

/// Polls rather than deadlines: under a faked clock a monotonic deadline may pass at once, or never.
constexpr auto PollInterval = 2ms;
constexpr int PollsForThreads = 5'000;
constexpr int BusTimeoutMilliseconds = 5'000;
constexpr int PoolTimeoutMilliseconds = 30'000;
/// The leak checker's own code, when it ends a program that leaked.
constexpr int LeakExitCode = 23;

std::vector<std::function<void()>>& Ends()
{
    static std::vector<std::function<void()>> ends;
    return ends;
}

/// The names of the process's other threads. Linux lists a thread until it has wholly ended, its thread-local
/// destructors included.
QStringList OtherThreads()
{
    QStringList names;
    const QString self = QString::number(gettid());
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(Format("/proc/self/task/{0}/comm", task));
        // One that has just ended is gone before its name can be read.
        if (task != self && name.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(name.readAll()).trimmed();
    }
    return names;
}

void WaitUntilEnded(const std::function<bool(const QString&)>& isAwaited)
{
    QStringList awaited;
    for (int poll = 0; poll < PollsForThreads; ++poll) {
        awaited = OtherThreads();
        awaited.removeIf([&](const QString& name) { return !isAwaited(name); });
        if (awaited.isEmpty())
            return;
        std::this_thread::sleep_for(PollInterval);
    }
    PrintError(Format("These threads did not end in time: {0}", awaited.join(", ")));
}

/// Messages leave a connection in order, so the bus's answer to this one comes after all that were sent before it.
void WaitUntilSent(const char* connectionName)
{
    const QDBusConnection bus(QString::fromLatin1(connectionName));
    if (!bus.isConnected())
        return;
    const auto ping = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                     "org.freedesktop.DBus.Peer", "Ping");
    (void)bus.call(ping, QDBus::Block, BusTimeoutMilliseconds);
}

/// Reports what no longer has an owner, in a build with the leak checker: only the statics and Qt D-Bus's thread are
/// left to hold anything.
bool HasLeaked()
{
#ifdef SOLVANE_CHECKS_LEAKS
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

} // namespace

void ProgramExit::WaitUntilThreadsEnd(const QString& name)
{
    WaitUntilEnded([&](const QString& other) { return other == name; });
}

void ProgramExit::OnLeave(std::function<void()> end)
{
    Ends().push_back(std::move(end));
}

void ProgramExit::Finish()
{
    // What a cancelled run or a closed window left waiting unwinds while all that its frames hold can still end.
    AbandonSuspendedWork();
    for (auto& ends = Ends(); !ends.empty();) {
        const auto end = std::move(ends.back());
        ends.pop_back();
        end();
    }
    // A cancelled run may have left a decode or a copy on the pool. It writes only beside its target.
    QThreadPool::globalInstance()->waitForDone(PoolTimeoutMilliseconds);
    // Asking Qt D-Bus for a connection would start its thread, which then races the application's end; a program
    // that has used no bus has nothing on its way, and Qt names that thread before any connection exists.
    if (!OtherThreads().contains(BusThread))
        return;
    // The names under which Qt keeps its connections to the two buses.
    WaitUntilSent("qt_default_session_bus");
    WaitUntilSent("qt_default_system_bus");
}

void ProgramExit::Leave(std::unique_ptr<QCoreApplication> application, int exitCode)
{
    Finish();

    // Qt's own teardown: its post routines, the statics that end with the application, the platform plug-in's
    // threads and the TLS back end.
    application.reset();
    WaitUntilEnded([](const QString& name) {
        return name != BusThread && std::ranges::none_of(GLibThreads, [&](const char* glib) { return name == glib; });
    });
    if (HasLeaked())
        exitCode = LeakExitCode;

    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}

} // namespace Orvinel::SolvaneApp::Platform
