// The driver of scripts/stress: one round of faults on a throw-away profile, against the real programs. It prints each
// failure as it finds it, and a tally at the end.

#include "platform/base/Exceptions.h"
#include "tests/stress/Rounds.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Orvinel::SolvaneApp;
using namespace Testing;

namespace {

constexpr char Usage[] = "Usage: solvane-stress kills|disk STAGE COUNT [--short]\n"
                         "       solvane-stress server|together|clock|ends [--short]\n"
                         "       solvane-stress year daily|slides [--short]\n"
                         "STAGE is sync, slideshow, export or migration.\n";

// Plays the one round that the arguments name and turns its tally into the exit code: 0 without
// failures, else 1. An unknown name throws, so main reports it and no tally line is printed.
int Play(const QStringList& arguments, bool isShort)
{
    // value() gives an empty string for an argument that is not there, and toInt() makes 0 of it:
    // kills without a COUNT does only its whole run.
    const QString round = arguments.value(0);
    const QString name = round + (arguments.size() > 1 ? ' ' + arguments[1] : QString());
    Tally tally(name);
    Bench bench(tally);

    const unsigned seed = qEnvironmentVariableIsSet("SOLVANE_STRESS_SEED")
        ? qEnvironmentVariableIntValue("SOLVANE_STRESS_SEED")
        : std::random_device()();
    // Printed before the round starts, so that even a round that breaks off can be repeated with
    // the same draws through SOLVANE_STRESS_SEED.
    tally.Note(Format("the random moments come from seed {0}", seed));
    std::mt19937 random(seed);
    // Extent is passed by value but refers to this one generator, so all draws continue a single
    // sequence.
    const Extent extent{isShort, random};

    if (round == "kills")
        KillRuns(bench, Bench::StageNamed(arguments.value(1)), arguments.value(2).toInt(), extent);
    else if (round == "disk")
        FailWrites(bench, Bench::StageNamed(arguments.value(1)), extent);
    else if (round == "server")
        BreakServices(bench, extent);
    else if (round == "together")
        RunTogether(bench, extent);
    else if (round == "ends")
        EndRuns(bench, extent);
    else if (round == "clock")
        JumpClock(bench, extent);
    else if (round == "year")
        LiveAYear(bench, arguments.value(1) == "daily" ? "daily pictures" : "slides", extent);
    else
        throw Exception("There is no round called " + round);
    tally.PrintSummary();
    return tally.Failures() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("SOLVANE_STRESS")) {
        std::fputs("This starts many programs. Run it through scripts/stress.\n", stderr);
        return 2;
    }
    // Made before the application and therefore removed after it, so that the application lives
    // wholly within the temporary home.
    const TemporaryHome home;
    const auto application = CreateApplication(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // Taken out before the others are read by position, so it may stand anywhere: "disk --short
    // sync" still has sync as its stage.
    const bool isShort = arguments.removeAll("--short") > 0;
    if (arguments.isEmpty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        return Play(arguments, isShort);
    } catch (const std::exception& error) {
        PrintError(MessageOf(error));
        return 1;
    }
}
