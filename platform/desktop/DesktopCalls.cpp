/*
 * Runs programs and calls session-bus methods for the desktop classes, and sorts what goes wrong
 * into the three kinds of `DesktopException`. The kind matters to `Desktop.cpp`: not ready is
 * tried again, unconfirmed keeps the picture's copy, and a plain refusal deletes it. Programs and
 * bus calls share one limit of 30 seconds for an answer.
 */
#include "platform/desktop/DesktopCalls.h"

#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/desktop/DesktopEnvironment.h"
#include "platform/system/BusReply.h"
#include "platform/system/TextCatalogue.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QProcess>
#include <QTimer>

namespace Orvinel::SolvaneApp::Platform::DesktopCalls {
namespace {

constexpr std::chrono::milliseconds AnswerLimit = std::chrono::seconds(30);

QString NoAnswer(const QString& who)
{
    return Format(TextCatalogue::Find("Desktop/NoAnswer"), who);
}

} // namespace

QCoro::Task<ProgramResult> TryRunAsync(QString program, QStringList arguments)
{
    // In another encoding a path would not read back as it was written.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");

    const Completion<bool> hasEnded;
    QProcess process;
    // Also when the wait is given up as the program ends, before Qt would warn of a program still running.
    const auto stop = qScopeGuard([&process] {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    });
    // Connected before the start, so that even a program that ends at once is noticed.
    QObject::connect(&process, &QProcess::finished, [hasEnded] { hasEnded.Complete(true); });
    // With the process as its context, the timer cannot fire after the process object is gone.
    QTimer::singleShot(AnswerLimit, &process, [hasEnded] { hasEnded.Complete(false); });
    process.setProcessEnvironment(environment);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted())
        throw DesktopException(Format(TextCatalogue::Find("Desktop/ProgramMissing"), program));

    // False means that the time ran out. The scope guard then kills the program, but it may have
    // changed the setting already, so the outcome counts as unconfirmed.
    if (!co_await hasEnded.WaitAsync())
        throw DesktopUnconfirmedException(NoAnswer(program));
    // After a crash the exit code means nothing, so -1 stands in, which `RunAsync` treats as a
    // failure.
    co_return ProgramResult{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                            QString::fromUtf8(process.readAllStandardOutput()),
                            QString::fromUtf8(process.readAllStandardError())};
}

QCoro::Task<QString> RunAsync(QString program, QStringList arguments)
{
    const ProgramResult result = co_await TryRunAsync(program, arguments);
    // A program that ends with code 2 and prints no error is reported with "2" as the details.
    if (result.ExitCode != 0)
        throw DesktopException(Refused(program, IsBlank(result.Errors) ? ToText(result.ExitCode) : result.Errors));
    co_return result.Output;
}

QCoro::Task<QVariant> CallAsync(QDBusMessage method, QVariantList arguments)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw DesktopException(TextCatalogue::Find("Desktop/NoSessionBus"));

    method.setArguments(arguments);
    const QDBusMessage reply = co_await ReplyAsync(bus.asyncCall(method, AnswerLimit.count()));
    switch (QDBusError(reply).type()) {
    case QDBusError::NoError:
        // A reply without values gives an invalid QVariant, not an access out of range.
        co_return reply.arguments().value(0);
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
        // At login the service may not have registered its name or object yet, so a later try can
        // succeed.
        throw DesktopNotReadyException(NotReady(method.service()));
    case QDBusError::NoReply:
    case QDBusError::Timeout:
        // The service may have received the call and still act on it; only the answer is lacking.
        throw DesktopUnconfirmedException(NoAnswer(method.service()));
    default:
        throw DesktopException(Refused(method.service(), reply.errorMessage()));
    }
}

QString Refused(const QString& who, const QString& details)
{
    // Folds line breaks and runs of spaces, so output of several lines fits into one sentence.
    return Format(TextCatalogue::Find("Desktop/Refused"), who, details.simplified());
}

QString NotReady(const QString& who)
{
    return Format(TextCatalogue::Find("Desktop/NotReady"), who);
}

QString NotKept(const QString& setting)
{
    return Format(TextCatalogue::Find("Desktop/NotKept"), setting);
}

} // namespace Orvinel::SolvaneApp::Platform::DesktopCalls
