/*
 * Starts other programs, or this same executable in a named role, and follows their output and
 * end. Roles register their bodies in a shared map; a child started with the role option finds its
 * body there by name and plays it. The parent gathers what the child writes and kills it at the
 * latest in the destructor.
 */
#include "tests/support/ChildProcess.h"

#include "tests/support/Testing.h"

#include <signal.h>
#include <sys/prctl.h>

#include <cstdio>
#include <map>

namespace Orvinel::SolvaneApp::Testing {
namespace {

constexpr std::string_view RoleOption = "--role";

std::map<QString, ChildRole::Body>& Roles()
{
    // A static inside the function exists from its first use, so roles built during static
    // initialisation can register whatever the order of the files.
    static std::map<QString, ChildRole::Body> roles;
    return roles;
}

} // namespace

ChildRole::ChildRole(QString name, Body body)
    : m_name(std::move(name))
{
    Roles()[m_name] = std::move(body);
}

void ChildRole::Say(const QString& line)
{
    // Into a pipe, stdout is buffered in blocks; without the flush a parent in WaitForOutput would
    // not see the line yet.
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

bool ChildRole::IsRequested(int argc, char** argv)
{
    return argc > 2 && argv[1] == RoleOption;
}

int ChildRole::Play(const QStringList& commandLine)
{
    try {
        // The command line is program, option, name and then the role's own arguments, from index
        // 3. An unknown name makes at() throw, which ends in exit code 1.
        Roles().at(commandLine[2])(commandLine.mid(3));
        return 0;
    } catch (const std::exception& error) {
        PrintFailure(error);
        return 1;
    }
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                     [this] { m_output += QString::fromUtf8(m_process.readAllStandardOutput()); });
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_errors += QString::fromUtf8(m_process.readAllStandardError()); });
    // Runs in the child before the program starts: the kernel kills the child when the thread that
    // started it ends, even by a crash that skips the destructor.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(program, arguments);
    if (!m_process.waitForStarted())
        throw Exception(Format("Cannot start {0}: {1}", program, m_process.errorString()));
}

ChildProcess::ChildProcess(const ChildRole& role, const QStringList& arguments)
    : ChildProcess(QCoreApplication::applicationFilePath(), QStringList{RoleOption.data(), role.Name()} + arguments)
{
}

ChildProcess::~ChildProcess()
{
    Kill();
    if ((testing::Test::HasFailure() || std::uncaught_exceptions() > 0) && !m_errors.isEmpty())
        std::fprintf(stderr, "%s wrote:\n%s", qUtf8Printable(m_process.program()), qUtf8Printable(m_errors));
}

int ChildProcess::WaitForExit()
{
    const bool hasEnded = Eventually([this] { return !IsRunning(); });
    // -1 stands both for a child that still runs after the wait and for one ended by a signal.
    return hasEnded && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

bool ChildProcess::WaitForOutput(const QString& text)
{
    // Also stops waiting when the child ends, then looks once more, since the text may have been
    // its last output.
    return Eventually([&] { return m_output.contains(text) || !IsRunning(); }) && m_output.contains(text);
}

void ChildProcess::Signal(int signal)
{
    // QProcess gives 0 as the id of an ended process, and kill() with 0 would signal the caller's
    // whole process group.
    if (IsRunning())
        kill(static_cast<pid_t>(Id()), signal);
}

void ChildProcess::Kill()
{
    Signal(SIGKILL);
    m_process.waitForFinished();
}

} // namespace Orvinel::SolvaneApp::Testing
