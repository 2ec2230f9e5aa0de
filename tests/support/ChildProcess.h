#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>

namespace Orvinel::SolvaneApp::Testing {

/// Something that the test program does when a test starts it again as a second process. Declare it at file scope.
class ChildRole {
public:
    using Body = std::function<void(const QStringList& arguments)>;

    ChildRole(QString name, Body body);

    const QString& Name() const { return m_name; }

    /// Writes a line that the test can wait for.
    static void Say(const QString& line);

    static bool IsRequested(int argc, char** argv);
    /// Exits with 1 when the body throws.
    static int Play(const QStringList& commandLine);

private:
    QString m_name;
};

/// A process that a test started. It dies with this object, and with the test. Waits keep the event loop running, so
/// the test's own servers go on answering.
class ChildProcess {
public:
    explicit ChildProcess(const QString& program, const QStringList& arguments = {});
    explicit ChildProcess(const ChildRole& role, const QStringList& arguments = {});
    ~ChildProcess();

    /// The exit code, or -1 when a signal ended it or it never ended.
    int WaitForExit();
    [[nodiscard]] bool WaitForOutput(const QString& text);

    void Signal(int signal);
    void Kill();

    bool IsRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 Id() const { return m_process.processId(); }

    /// All that it has written so far.
    const QString& Output() const { return m_output; }
    const QString& Errors() const { return m_errors; }

private:
    QString m_output;
    QString m_errors;
    QProcess m_process;
};

} // namespace Orvinel::SolvaneApp::Testing
