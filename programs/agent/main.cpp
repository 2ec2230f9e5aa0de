/*
 * Runs the agent, then passes its exit code to Leave, which ends the process.
 */
#include "platform/agent/Agent.h"
#include "platform/system/ProgramExit.h"
#include "programs/CommandLine.h"

#include <QCoreApplication>

using namespace Orvinel::SolvaneApp;

constexpr CommandLine Command{"solvane-agent", R"(solvane-agent [--help | --version]

Starts Solvane's background tasks when they are due, and shows their notifications.
It runs from login to logout. Solvane sets that up by itself.)"};

int main(int argc, char** argv)
{
    // No argument reaches the agent: --help and --version exit with 0, anything else with 2,
    // before an application object exists.
    if (argc > 1)
        return Command.Answer(argc, argv) ? 0 : Command.Refuse();

    auto application = std::make_unique<QCoreApplication>(argc, argv);
    const int exitCode = Platform::RunAgent();
    Platform::ProgramExit::Leave(std::move(application), exitCode);
}
