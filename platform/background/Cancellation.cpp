#include "platform/background/Cancellation.h"

#include <signal.h>
#include <sys/eventfd.h>

#include <atomic>
#include <cerrno>

namespace Orvinel::SolvaneApp::Platform {
namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int NoReason = -1;

// All that the signal handler touches. It may run on any thread.
std::atomic<int> requestDescriptor = -1;
std::atomic<int> firstReason = NoReason;

Cancellation::Reason ReasonOf(const siginfo_t& signal)
{
    using enum Cancellation::Reason;
    if (signal.si_code == SI_QUEUE)
        return static_cast<Cancellation::Reason>(signal.si_value.sival_int);
    if (signal.si_signo == SIGHUP)
        return LoggingOff;
    return signal.si_signo == SIGINT ? Abort : Terminating;
}

void OnSignal(int, siginfo_t* signal, void*)
{
    const int interruptedError = errno;
    int none = NoReason;
    firstReason.compare_exchange_strong(none, static_cast<int>(ReasonOf(*signal)));
    eventfd_write(requestDescriptor, 1);
    errno = interruptedError;
}

} // namespace

Cancellation::Cancellation(std::function<void(Reason)> onRequested)
    : m_requests(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , m_notifier(m_requests.Get(), QSocketNotifier::Read)
{
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this, handler = std::move(onRequested)] {
        m_notifier.setEnabled(false);
        handler(static_cast<Reason>(firstReason.load()));
    });

    firstReason = NoReason;
    requestDescriptor = m_requests.Get();
    struct sigaction action{};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    for (const int number : Signals)
        sigaction(number, &action, nullptr);
}

Cancellation::~Cancellation()
{
    // What it served has ended, and the program with it: a late request finds nothing left to stop, and the program
    // ends as it would have, with the code of what it printed. Programs started while it lived had the default back
    // on exec, as with any handler; an ignored signal would be inherited, so start none after this.
    for (const int number : Signals)
        signal(number, SIG_IGN);
    requestDescriptor = -1;
}

void Cancellation::Request(qint64 processId, Reason reason)
{
    sigqueue(static_cast<pid_t>(processId), SIGTERM, {.sival_int = static_cast<int>(reason)});
}

} // namespace Orvinel::SolvaneApp::Platform
