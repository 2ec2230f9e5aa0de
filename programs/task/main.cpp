/*
 * Runs one background task named on the command line and exits with its outcome. The arguments are
 * settled before the application is created, so help and usage errors need none. Leave then takes
 * the application over and ends the process.
 */
#include "platform/graphics/HeadlessApplication.h"
#include "platform/settings/Database.h"
#include "platform/system/ProgramExit.h"
#include "programs/CommandLine.h"
#include "tasks/TaskProgram.h"

using namespace Orvinel::SolvaneApp;

constexpr CommandLine Command{"solvane-task", R"(solvane-task REGISTRATION [ARGUMENT]
       solvane-task --help | --version

Runs one of Solvane's background tasks now, and prints its outcome. REGISTRATION is one of:

  PicturesSyncBackgroundTask         fetch and apply the daily pictures
  SlideshowBackgroundTask            advance the slideshows that are due
  CheckUpdatesBackgroundTask         look for a newer version and for problems
  PreInstalledBackgroundTask         set a new user up
  UpdatedBackgroundTask              the same, after an update
  ToastActivationTypeBackgroundTask  act on a notification's button; ARGUMENT is
                                     bing-save, winspotlight-save or app-updates-later

The first two may end in _SessionConnected or _UserPresent, and the first also in
_InternetAvailable, to run as they do after that event.

Exit status: 0 succeeded, partly succeeded or skipped; 1 failed or cancelled; 2 usage.)"};

int main(int argc, char** argv)
{
    // Comes before the parsing, which would otherwise be given "--help" as a registration.
    if (Command.Answer(argc, argv))
        return 0;
    // The range skips the program's name: "solvane-task UpdatedBackgroundTask" gives a list of
    // one, and a bare "solvane-task" an empty list.
    const auto request = Tasks::TaskProgram::Parse(QStringList(argv + 1, argv + argc));
    if (!request)
        return Command.Refuse();

    auto application = Platform::CreateHeadlessApplication(argc, argv);
    // A run lasts a moment, and one that a power cut interrupts is redone by the next.
    Platform::Database::SyncCommitsAtExit();
    // The request holds a value here, since a failed parse has already returned 2.
    const int exitCode = Tasks::TaskProgram::Run(*request);
    Platform::ProgramExit::Leave(std::move(application), exitCode);
}
