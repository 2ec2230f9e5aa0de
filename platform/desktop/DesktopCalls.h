#pragma once

#include <QCoroTask>
#include <QDBusMessage>
#include <QStringList>

/// The two ways of talking to a desktop. Both throw `DesktopException` or one of its kinds.
namespace Orvinel::SolvaneApp::Platform::DesktopCalls {

struct ProgramResult {
    int ExitCode = 0;
    QString Output;
    QString Errors;
};

/// Runs a program, without a shell. Throws only when it is missing or does not end.
QCoro::Task<ProgramResult> TryRunAsync(QString program, QStringList arguments);

/// The program's output. Throws also when it fails.
QCoro::Task<QString> RunAsync(QString program, QStringList arguments);

/// Calls a method on the session bus, and gives the first value of its reply.
QCoro::Task<QVariant> CallAsync(QDBusMessage method, QVariantList arguments);

// Messages for the exceptions.
QString Refused(const QString& who, const QString& details);
QString NotReady(const QString& who);
QString NotKept(const QString& setting);

} // namespace Orvinel::SolvaneApp::Platform::DesktopCalls
