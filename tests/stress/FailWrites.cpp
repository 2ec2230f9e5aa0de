/*
 * Breaks one stage's disk writes, place by place, and checks what is left after each fault. For
 * each place a first run only counts the writes below it; that number then gives the moments from
 * which later runs meet ENOSPC or EROFS. A fault reaches the child as environment settings, and
 * the count comes back through a file in the temporary home.
 */
#include "platform/storage/XdgFolders.h"
#include "tests/stress/Rounds.h"
#include "tests/support/TemporaryHome.h"

#include <set>

namespace Orvinel::SolvaneApp::Testing {

using namespace Platform;

namespace {

struct Place {
    const char* Name;
    // A function and not a path, so that the folder is looked up while the round runs, after main
    // has made its TemporaryHome, and not when the table is initialised.
    Folder (*Folder)();
};

const Place Places[] = {
    {"the settings folder", [] { return XdgFolders::Configuration(); }},
    {"the data folder", [] { return XdgFolders::Local().Parent(); }},
    {"the cache folder", [] { return XdgFolders::LocalCache().Parent(); }},
    {"the state folder", [] { return XdgFolders::State(); }},
    {"the user's pictures", [] { return XdgFolders::Pictures(); }},
};

QStringList Fault(const Folder& folder, const char* error, long from)
{
    return {Bench::Preload(SOLVANE_FAILING_WRITES), "SOLVANE_FAIL_WRITES_UNDER=" + folder.Path(),
            QString("SOLVANE_FAIL_WRITES_ERROR=") + error, Format("SOLVANE_FAIL_WRITES_FROM={0}", from),
            "SOLVANE_FAIL_WRITES_COUNT=" + Home().FileNamed("write-count").Path()};
}

/// From which writes on they fail: the first, a few spread over the run, and the last.
std::set<long> Moments(long writes, Extent extent)
{
    std::set<long> moments{1, writes};
    const int spread = extent.IsShort ? 1 : 6;
    // With 12 writes the short round adds 12 * 1 / 2 = 6, the long one 1, 3, 5, 6, 8 and 10. With
    // few writes the division can give 0, which max lifts to 1, and the set drops repeats.
    for (int part = 1; part <= spread; ++part)
        moments.insert(std::max(1L, writes * part / (spread + 1)));
    if (!extent.IsShort)
        moments.insert(std::uniform_int_distribution(1L, writes)(extent.Random));
    return moments;
}

} // namespace

void FailWrites(Bench& bench, const Stage& stage, Extent extent)
{
    int faults = 0;
    for (const Place& place : Places) {
        const Folder folder = place.Folder();
        // A run without a fault counts the writes that can fail.
        bench.Prepare(stage);
        const File count = Home().FileNamed("write-count");
        // A count left by the previous place must not pass for this run's.
        QFile::remove(count.Path());
        const TaskOutcome counted = bench.Run(stage.Task, Fault(folder, "ENOSPC", 0));
        const long writes = count.Exists() ? count.ReadAll().trimmed().toLong() : 0;
        // A missing count file is a failure, while a count of 0 only skips the place. That skip
        // also keeps Moments from drawing out of the empty range 1 to 0.
        if (counted.ExitCode != 0 || !count.Exists()) {
            bench.Results().Fail("none", stage.Name, "a run that counts its writes succeeds",
                                 counted.Line + counted.Errors);
            continue;
        }
        bench.Results().Note(Format("{0}: {1} writes below {2}", QString(stage.Name), writes, QString(place.Name)));
        if (writes == 0)
            continue;

        for (const char* error : {"ENOSPC", "EROFS"}) {
            for (const long from : Moments(writes, extent)) {
                const QString fault =
                    Format("{0} below {1} from write {2} of {3}", QString(error), QString(place.Name), from, writes);
                // Prepared again as for the counting run, so that the write numbers still fit.
                bench.Prepare(stage);
                const TaskOutcome outcome = bench.Run(stage.Task, Fault(folder, error, from));
                ++faults;
                bench.CheckEnded(outcome, fault, stage.Name);
                bench.Check(fault, stage.Name);
                bench.CheckNextRun(stage, fault);
            }
        }
    }
    bench.Results().Count("disk faults", faults);
}

} // namespace Orvinel::SolvaneApp::Testing
