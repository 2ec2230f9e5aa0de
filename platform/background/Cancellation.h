#pragma once

#include "platform/storage/FileDescriptor.h"

#include <QSocketNotifier>

#include <chrono>
#include <functional>

namespace Orvinel::SolvaneApp::Platform {

/// Hears that this process is to stop, and why. While one lives, SIGTERM, SIGINT and SIGHUP no longer end the process:
/// the first of them calls the handler, once, from the event loop. Once it has gone they are ignored, as the program
/// is ending. One at a time.
class Cancellation {
    Q_GADGET

public:
    /// A cancelled run reports its reason by name.
    enum class Reason {
        /// Ctrl+C.
        Abort,
        /// A plain SIGTERM.
        Terminating,
        LoggingOff,
        ExecutionTimeExceeded,
        /// The run asked for the internet, and it is gone.
        ConditionLoss,
    };
    Q_ENUM(Reason)

    /// How long a run that the agent has cancelled may go on before it is killed.
    static constexpr std::chrono::seconds GracePeriod{10};

    explicit Cancellation(std::function<void(Reason)> onRequested);
    ~Cancellation();

    /// Sends another process a SIGTERM that carries the reason.
    static void Request(qint64 processId, Reason reason);

private:
    FileDescriptor m_requests;
    QSocketNotifier m_notifier;
};

} // namespace Orvinel::SolvaneApp::Platform
