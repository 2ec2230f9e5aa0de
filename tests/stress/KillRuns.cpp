/*
 * Kills one stage's runs again and again, and after each kill checks what is left and that the
 * next run copes. Kills alternate between a random lasting change and a random time, both drawn
 * within what a run has been seen to reach. An exit code of -1 marks a run that was killed; a run
 * that ended by itself counts as an attempt but not as a kill.
 */
#include "tests/stress/Rounds.h"

#include <QElapsedTimer>

namespace Orvinel::SolvaneApp::Testing {

using namespace std::chrono;

void KillRuns(Bench& bench, const Stage& stage, int kills, Extent extent)
{
    // A whole run shows how long one takes; a kill at a later moment would find it ended.
    bench.Prepare(stage);
    QElapsedTimer timer;
    timer.start();
    const TaskOutcome whole = bench.Run(stage.Task);
    const auto duration = milliseconds(timer.elapsed());
    if (!bench.CheckEnded(whole, "none", stage.Name) || whole.ExitCode != 0)
        bench.Results().Fail("none", stage.Name, "a run without a fault succeeds", whole.Line + whole.Errors);
    bench.Results().Note(Format("{0}: a whole run takes {1} ms", QString(stage.Name), duration.count()));

    // The steps are counted up to the last one that a run reached.
    int steps = 400;
    int killed = 0;
    QElapsedTimer round;
    round.start();
    const milliseconds limit = extent.IsShort ? minutes(2) : minutes(20);
    // Misses use up attempts too: for 10 kills there are at most 30. The time limit is looked at
    // only between attempts, so a run in progress is finished and checked.
    for (int attempt = 0; killed < kills && attempt < 3 * kills && round.elapsed() < limit.count(); ++attempt) {
        bench.Prepare(stage);
        QString fault;
        TaskOutcome outcome;
        if (attempt % 2 == 0) {
            const int step = std::uniform_int_distribution(1, steps)(extent.Random);
            fault = Format("killed before lasting change {0}", step);
            outcome =
                bench.Run(stage.Task, {Bench::Preload(SOLVANE_SUDDEN_DEATH), Format("SOLVANE_DIE_AT_STEP={0}", step)});
            // The run ended before it came to this step, so later draws stay below it: a miss at
            // 250 leaves 1 to 249.
            if (outcome.ExitCode != -1)
                steps = std::max(1, step - 1);
        } else {
            // The first run's duration is only a guide, so a quicker run may end before its kill.
            const auto delay = milliseconds(std::uniform_int_distribution<long>(0, duration.count())(extent.Random));
            fault = Format("killed after {0} ms", delay.count());
            outcome = bench.Run(stage.Task, {}, delay);
        }
        if (outcome.ExitCode != -1) {
            bench.CheckEnded(outcome, fault, stage.Name);
            continue;
        }
        ++killed;
        bench.Check(fault, stage.Name);
        bench.CheckNextRun(stage, fault);
    }
    bench.Results().Count("kills", killed);
    if (killed < kills)
        bench.Results().Note(
            Format("{0}: only {1} of {2} kills within the limits", QString(stage.Name), killed, kills));
}

} // namespace Orvinel::SolvaneApp::Testing
