#pragma once

#include "tasks/pipeline/Task.h"

#include <QStringList>

/// What `solvane-task` does.
namespace Orvinel::SolvaneApp::Tasks::TaskProgram {

struct Request {
    const Tasks::Task* Task;
    RunRequest Activation;
};

/// Reads `REGISTRATION [ARGUMENT]`. None when no task has such a registration, or the argument is missing or one too
/// many.
std::optional<Request> Parse(const QStringList& arguments);

/// Starts the process's layers, runs the activation until it ends or a signal cancels it, and prints the outcome.
/// Gives the exit code.
int Run(const Request& request);

} // namespace Orvinel::SolvaneApp::Tasks::TaskProgram
