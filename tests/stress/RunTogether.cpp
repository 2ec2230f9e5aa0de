/*
 * Starts five tasks at once, round after round, beside one agent and a window that opens and
 * closes, to make them contend for the same files. The agent lives through all rounds and a window
 * through four. Each round waits for its tasks before it checks the state, and the final runs come
 * after window and agent have stopped.
 */
#include "platform/background/AgentAccess.h"
#include "platform/background/RegistrationStore.h"
#include "platform/storage/FileLock.h"
#include "tests/stress/Rounds.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/Testing.h"

#include <csignal>
#include <list>

namespace Orvinel::SolvaneApp::Testing {

using namespace Platform;

void RunTogether(Bench& bench, Extent extent)
{
    // Declared first and so destroyed last, after the agent and the window that may still use it.
    const PrivateBus sessionBus(QDBusConnection::SessionBus);
    // The window would start an agent that outlives this round; this one ends with it.
    RegistrationStore::MarkAsSetUp();
    ChildProcess agent(SOLVANE_AGENT);
    // The lock shows that the agent is up, so that the first window and tasks do not run ahead of
    // it.
    if (!Eventually([] { return FileLock::IsHeld(AgentAccess::AgentLock); }, std::chrono::seconds(10)))
        bench.Results().Fail("none", "all at once", "the agent starts", agent.Errors());

    const int rounds = extent.IsShort ? 8 : 40;
    // Sync and slideshow stand here twice, so that each also runs against itself.
    const QList<QStringList> tasks{Bench::Sync.Task, Bench::Sync.Task, Bench::Slideshow.Task, Bench::Slideshow.Task,
                                   Bench::Export.Task};
    std::optional<ChildProcess> window;
    int runs = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString fault = Format("round {0} of the window and {1} tasks at once", round + 1, tasks.size());
        bench.Clock().Advance(std::chrono::hours(13));
        // Half the rounds meet a window that is opening, half one that is open or closing.
        if (round % 4 == 0)
            window.emplace(SOLVANE_WINDOW);
        // A list, because the handlers of a ChildProcess hold its address and a list does not move
        // its elements.
        std::list<ChildProcess> running;
        for (const QStringList& task : tasks)
            running.emplace_back("env", QStringList{SOLVANE_TASK} + task);
        // In every block of four rounds the window opens in the first and gets its SIGTERM in the
        // last, while the tasks are running.
        if (round % 4 == 3 && window) {
            // The window takes the end of the session as a kill.
            if (!window->IsRunning())
                bench.Results().Fail(fault, "all at once", "the window stays open", window->Errors().right(400));
            window->Signal(SIGTERM);
            (void)window->WaitForExit();
            window.reset();
        }
        for (ChildProcess& task : running) {
            (void)Eventually([&] { return !task.IsRunning(); }, std::chrono::minutes(2));
            // The braces evaluate from left to right, so the output is read after the wait. A task
            // that still runs after two minutes gives -1.
            const TaskOutcome outcome{task.WaitForExit(), task.Output(), task.Errors()};
            bench.CheckEnded(outcome, fault, "all at once");
            ++runs;
        }
        bench.Check(fault, "all at once");
    }
    // Empty after 8 or 40 rounds, as the last round closes the window; a number not divisible by
    // four would leave one open.
    if (window) {
        window->Signal(SIGTERM);
        (void)window->WaitForExit();
    }
    agent.Signal(SIGTERM);
    if (agent.WaitForExit() != 0)
        bench.Results().Fail("all at once", "the end", "the agent stops", agent.Errors().right(400));
    bench.CheckNextRun(Bench::Sync, "the window and tasks at once");
    bench.CheckNextRun(Bench::Slideshow, "the window and tasks at once");
    bench.Results().Count("runs together", runs);
}

} // namespace Orvinel::SolvaneApp::Testing
