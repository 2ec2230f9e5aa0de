#include "platform/background/AgentAccess.h"
#include "platform/background/RegistrationStore.h"
#include "platform/storage/FileLock.h"
#include "tests/stress/Rounds.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/Testing.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <list>

extern char** environ;

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace std::chrono_literals;
using namespace Platform;

/// What a program writes when it ended as no program should, whatever its exit code says.
const QStringList Reports{"AddressSanitizer", "LeakSanitizer",    "runtime error",  "double free",
                          "corruption",       "QObject::connect", "No TLS backend", "did not end in time"};

/// What one run does, and the clock that it sees.
struct Kind {
    const char* Name;
    QStringList Task;
    /// Sent SIGTERM after a random moment, as the agent cancels a run.
    bool IsCancelled = false;
};

const Kind Kinds[] = {
    {"sync", {"PicturesSyncBackgroundTask"}},
    {"slideshow", {"SlideshowBackgroundTask_UserPresent"}},
    {"toast", {"ToastActivationTypeBackgroundTask", "bing-save"}},
    {"cancelled sync", {"PicturesSyncBackgroundTask_InternetAvailable"}, true},
    {"cancelled slideshow", {"SlideshowBackgroundTask"}, true},
};

struct FakedClock {
    const char* Name;
    QStringList Environment;
};

/// libfaketime's clocks, over the moved clock of the bench. A quick monotonic clock makes Qt's own capped waits
/// run out at once, as a loaded machine might.
QList<FakedClock> FakedClocks()
{
    if (QString(SOLVANE_FAKETIME).isEmpty())
        return {{"real clock", {}}};
    const QString preload = Format("LD_PRELOAD={0} {1}", QString(SOLVANE_FAKETIME), qEnvironmentVariable("LD_PRELOAD"));
    // The address sanitizer's allocator reads the monotonic clock, which libfaketime answers by allocating.
    const QString sanitizer =
        Format("ASAN_OPTIONS={0}:allocator_release_to_os_interval_ms=-1", qEnvironmentVariable("ASAN_OPTIONS"));
    return {
        {"real clock", {}},
        {"faked wall clock", {preload, sanitizer, "FAKETIME=+0 x2", "DONT_FAKE_MONOTONIC=1"}},
        {"faked clocks", {preload, sanitizer, "FAKETIME=+0 x50"}},
    };
}

/// One run of solvane-task, started without QProcess so that its end is seen as the kernel tells it: the exit code,
/// or the signal and whether it dumped core.
class ShortRun {
public:
    ShortRun(const Kind& kind, const FakedClock& clock, const QString& folder, int number)
        : m_kind(kind)
        , m_clock(clock)
        , m_output(Format("{0}/{1}.out", folder, number))
        , m_errors(Format("{0}/{1}.err", folder, number))
    {
        QList<QByteArray> environment;
        for (const QString& variable : clock.Environment)
            environment << variable.toUtf8();
        const auto isSet = [&](const QByteArray& variable) {
            return std::ranges::any_of(clock.Environment, [&](const QString& set) {
                return variable.startsWith(set.section('=', 0, 0).toUtf8() + '=');
            });
        };
        for (char** variable = environ; *variable; ++variable)
            if (!isSet(*variable))
                environment << *variable;
        QList<QByteArray> arguments{SOLVANE_TASK};
        for (const QString& argument : kind.Task)
            arguments << argument.toUtf8();

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, m_output.toUtf8(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, m_errors.toUtf8(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const auto pointers = [](QList<QByteArray>& texts) {
            std::vector<char*> list;
            for (QByteArray& text : texts)
                list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        auto argumentList = pointers(arguments);
        auto environmentList = pointers(environment);
        if (posix_spawn(&m_id, SOLVANE_TASK, &files, nullptr, argumentList.data(), environmentList.data()) != 0)
            m_id = 0;
        posix_spawn_file_actions_destroy(&files);
    }

    const Kind& Of() const { return m_kind; }
    const FakedClock& Clock() const { return m_clock; }
    bool HasStarted() const { return m_id > 0; }

    /// Reaps only this child: the bench's own processes belong to QProcess. One that hangs is killed.
    bool HasEnded()
    {
        if (m_status || !HasStarted())
            return true;
        if (m_hang.hasExpired() && !m_hasHung) {
            m_hasHung = true;
            kill(m_id, SIGKILL);
        }
        int status = 0;
        if (waitpid(m_id, &status, WNOHANG) != m_id)
            return false;
        m_status = status;
        return true;
    }

    void Terminate() const
    {
        if (!m_status && HasStarted())
            kill(m_id, SIGTERM);
    }

    /// Why this end is abnormal; empty when it is a program's own.
    QString Verdict() const
    {
        if (!HasStarted())
            return "it did not start";
        const QString output = Read(m_output);
        const QString errors = Read(m_errors);
        const auto describe = [&](const QString& what) {
            return Format("{0}; printed \"{1}\", wrote \"{2}\"", what, output.trimmed(), errors.trimmed().right(600));
        };
        if (m_hasHung)
            return describe("it hung");
        for (const QString& report : Reports)
            if (errors.contains(report))
                return describe("it reported " + report);
        if (WIFSIGNALED(*m_status)) {
            const int signal = WTERMSIG(*m_status);
            // Before it listens, SIGTERM ends a program as it ends any other.
            if (m_kind.IsCancelled && signal == SIGTERM && output.isEmpty())
                return {};
            return describe(Format("signal {0}{1}", signal, WCOREDUMP(*m_status) ? ", core dumped" : ""));
        }
        const int exitCode = WEXITSTATUS(*m_status);
        const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
        if (lines.size() != 1 || !lines[0].startsWith(m_kind.Task.first() + ": "))
            return describe(Format("exit code {0} without one outcome line", exitCode));
        const QString outcome = lines[0].section(": ", 1);
        const bool isSuccess = QStringList{"Succeeded", "PartiallySucceeded", "Skipped"}.contains(outcome);
        const bool isFailure = QStringList{"Failed", "Cancelled"}.contains(outcome);
        if ((isSuccess && exitCode != 0) || (isFailure && exitCode != 1) || (!isSuccess && !isFailure))
            return describe(Format("exit code {0} for {1}", exitCode, outcome));
        // The user learns why a run did not do its whole work from its lines alone.
        if ((outcome == "Failed" || outcome == "PartiallySucceeded") && errors.trimmed().isEmpty())
            return describe(Format("{0} without a line that says why", outcome));
        return {};
    }

    /// What the run printed, for the counts.
    QString Outcome() const { return Read(m_output).trimmed().section(": ", 1); }
    QString Errors() const { return Read(m_errors).trimmed().right(600); }

private:
    static QString Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    const Kind& m_kind;
    const FakedClock& m_clock;
    QString m_output;
    QString m_errors;
    pid_t m_id = 0;
    std::optional<int> m_status;
    /// A stalled server costs a time-out of 30 seconds for each try; the loopback ones do not stall.
    QDeadlineTimer m_hang{std::chrono::minutes(3)};
    bool m_hasHung = false;
};

/// Ends the window as logout does.
void EndWindow(Bench& bench, ChildProcess& window)
{
    if (!window.IsRunning())
        bench.Results().Fail("many short runs", "the window", "stays open", window.Errors().right(600));
    window.Signal(SIGTERM);
    const int exitCode = window.WaitForExit();
    const bool hasReport =
        std::ranges::any_of(Reports, [&](const QString& report) { return window.Errors().contains(report); });
    if (exitCode != 0 || hasReport)
        bench.Results().Fail("many short runs", "the window", "ends in order at logout",
                             Format("exit code {0}, wrote \"{1}\"", exitCode, window.Errors().right(600)));
    bench.Results().Count("window ends");
}

} // namespace

void EndRuns(Bench& bench, Extent extent)
{
    const PrivateBus sessionBus(QDBusConnection::SessionBus);
    RegistrationStore::MarkAsSetUp();
    ChildProcess agent(SOLVANE_AGENT);
    if (!Eventually([] { return FileLock::IsHeld(AgentAccess::AgentLock); }, 10s))
        bench.Results().Fail("many short runs", "the agent", "starts", agent.Errors());
    std::optional<ChildProcess> window(std::in_place, SOLVANE_WINDOW);

    const int total = qEnvironmentVariableIntValue("SOLVANE_STRESS_ENDS") > 0
        ? qEnvironmentVariableIntValue("SOLVANE_STRESS_ENDS")
        : (extent.IsShort ? 3'000 : 20'000);
    // The runs mostly wait on each other's locks and on the servers.
    const int together = std::max(8, QThread::idealThreadCount());
    const QList<FakedClock> clocks = FakedClocks();
    const QTemporaryDir folder;
    std::uniform_int_distribution<int> kinds(0, std::size(Kinds) - 1);
    std::uniform_int_distribution<int> clockChoices(0, clocks.size() - 1);
    std::uniform_int_distribution<int> cancelAfter(0, 400);

    QElapsedTimer stopwatch;
    stopwatch.start();
    std::list<std::pair<ShortRun, QDeadlineTimer>> running;
    int started = 0;
    int abnormal = 0;
    std::map<QString, int> outcomes;
    // A failed run is no abnormal end, but the first of each clock says why runs fail there.
    std::map<QString, bool> firstFailures;
    while (started < total || !running.empty()) {
        while (started < total && static_cast<int>(running.size()) < together) {
            // New pictures are due now and then, so that syncs download and apply, and save what the toast asks.
            if (started % 250 == 0)
                bench.Clock().Advance(24h + 16min);
            if (started % 2'500 == 1'250) {
                EndWindow(bench, *window);
                window.emplace(SOLVANE_WINDOW);
            }
            const Kind& kind = Kinds[kinds(extent.Random)];
            running.emplace_back(
                std::piecewise_construct,
                std::forward_as_tuple(kind, clocks[clockChoices(extent.Random)], folder.path(), started++),
                std::forward_as_tuple(std::chrono::milliseconds(cancelAfter(extent.Random))));
        }
        (void)Eventually(
            [&] {
                return std::ranges::any_of(running, [](auto& run) { return run.first.HasEnded(); })
                    || std::ranges::any_of(
                           running, [](auto& run) { return run.first.Of().IsCancelled && run.second.hasExpired(); });
            },
            5min);
        for (auto run = running.begin(); run != running.end();) {
            auto& [task, cancelAt] = *run;
            if (task.Of().IsCancelled && cancelAt.hasExpired()) {
                task.Terminate();
                cancelAt = QDeadlineTimer(QDeadlineTimer::Forever);
            }
            if (!task.HasEnded()) {
                ++run;
                continue;
            }
            const QString fault = Format("{0} on the {1}", task.Of().Name, task.Clock().Name);
            if (const QString verdict = task.Verdict(); !verdict.isEmpty()) {
                ++abnormal;
                bench.Results().Fail(fault, "many short runs", "the run ends as a program does", verdict);
            }
            const QString outcome = task.Outcome().isEmpty() ? "killed before it listened" : task.Outcome();
            ++outcomes[outcome == "Failed" ? Format("Failed {0}", task.Of().Name) : outcome];
            if (outcome == "Failed" && std::exchange(firstFailures[task.Clock().Name], true) == false)
                bench.Results().Note(Format("a run failed on the {0}: {1}", task.Clock().Name, task.Errors()));
            run = running.erase(run);
        }
    }
    const double seconds = static_cast<double>(stopwatch.elapsed()) / 1000;

    EndWindow(bench, *window);
    agent.Signal(SIGTERM);
    if (agent.WaitForExit() != 0)
        bench.Results().Fail("many short runs", "the end", "the agent stops", agent.Errors().right(600));
    bench.Check("many short runs", "the end");
    bench.CheckNextRun(Bench::Sync, "many short runs");

    QStringList counts;
    for (const auto& [outcome, count] : outcomes)
        counts << Format("{0} {1}", count, outcome);
    bench.Results().Note(Format("{0} runs in {1} s, {2} a second, {3} abnormal: {4}", started,
                                QString::number(seconds, 'f', 1), QString::number(started / seconds, 'f', 1), abnormal,
                                counts.join(", ")));
    bench.Results().Count("short runs", started);
    bench.Results().Count("abnormal ends", abnormal);
}

} // namespace Orvinel::SolvaneApp::Testing
