/*
 * Runs solvane-task as a child process and reports its end through the handler. Exit, crash and
 * failed start all lead to End, while a single timer guards first the time limit and then, after
 * Cancel, the grace period before the kill.
 */
#include "platform/agent/TaskProcess.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/system/Package.h"

#include <QCoreApplication>

namespace Orvinel::SolvaneApp::Platform {

TaskProcess::TaskProcess(const QStringList& arguments, EndHandler onEnded)
    : m_onEnded(std::move(onEnded))
{
    const QString name = arguments.front();

    QObject::connect(&m_process, &QProcess::finished, [this, name](int code, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit)
            PrintError(Format("{0} was ended by signal {1}.", name, code));
        // A cancelled run gives none even if it exits with 0, so the caller cannot take it for a
        // finished one.
        End(status == QProcess::CrashExit || m_isCancelled ? std::nullopt : std::optional(code));
    });
    // The flag tells the timer's two uses apart: after 15 minutes it cancels, and when it rings
    // again after the grace period it kills.
    m_limit.callOnTimeout([this, name] {
        if (m_isCancelled)
            return m_process.kill();
        PrintError(Format("{0} has run for {1} minutes, and is cancelled.", name, TimeLimit.count()));
        Cancel(Cancellation::Reason::ExecutionTimeExceeded);
    });

    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.start(Package::ProgramPath("solvane-task"), arguments);

    // Until the child has become the task, a signal to it would reach the agent's own handler.
    if (!m_process.waitForStarted()) {
        PrintError(Format("Cannot start {0}: {1}", m_process.program(), m_process.errorString()));
        End(std::nullopt);
        return;
    }
    m_limit.setTimerType(Qt::PreciseTimer);
    m_limit.start(TimeLimit);
}

void TaskProcess::Cancel(Cancellation::Reason reason)
{
    if (m_process.state() != QProcess::Running || std::exchange(m_isCancelled, true))
        return;
    Cancellation::Request(m_process.processId(), reason);
    m_limit.start(Cancellation::GracePeriod);
}

void TaskProcess::End(std::optional<int> exitCode)
{
    m_limit.stop();
    // Queued, and with a copy of the handler, because the handler may destroy this object. That
    // must not happen within a signal of m_process or, after a failed start, within the
    // constructor.
    QMetaObject::invokeMethod(qApp, [onEnded = m_onEnded, exitCode] { onEnded(exitCode); }, Qt::QueuedConnection);
}

} // namespace Orvinel::SolvaneApp::Platform
