#pragma once

#include "tests/stress/Bench.h"

#include <random>

namespace Orvinel::SolvaneApp::Testing {

/// How long a round may take, and how many faults it puts. The short round is what CI runs.
struct Extent {
    bool IsShort;
    std::mt19937& Random;
};

/// Kills the stage's runs at random moments: just before a random lasting change, or after a random time.
void KillRuns(Bench& bench, const Stage& stage, int kills, Extent extent);
/// Makes writes below each of Solvane's folders and the user's pictures fail, as on a full disk or a read-only
/// folder, from the first, a middle and the last write of the stage on.
void FailWrites(Bench& bench, const Stage& stage, Extent extent);
/// Lets the picture services stall, cut the connection, lie about lengths and send nonsense.
void BreakServices(Bench& bench, Extent extent);
/// Runs the window and several tasks at once.
void RunTogether(Bench& bench, Extent extent);
/// Jumps the clock forward and back, and across both changes of daylight-saving time.
void JumpClock(Bench& bench, Extent extent);
/// Starts many short runs at once beside a living window and agent: syncs, slideshows, toast actions and runs
/// cancelled mid-way, part of them under a faked clock. Counts every end that is not a program's own: a signal, a
/// core, a sanitizer's report, or an exit code that contradicts the printed outcome.
void EndRuns(Bench& bench, Extent extent);
/// Shows daily pictures or slides for a year, and compares the application's size with that after a month.
void LiveAYear(Bench& bench, const QString& sources, Extent extent);

} // namespace Orvinel::SolvaneApp::Testing
