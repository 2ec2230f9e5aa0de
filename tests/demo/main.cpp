// What scripts/demo runs: the local services, the agent and the window, on the profile that the environment names.

#include "platform/background/AgentAccess.h"
#include "platform/background/RegistrationStore.h"
#include "platform/graphics/HeadlessApplication.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/Package.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PictureServices.h"
#include "tests/support/Testing.h"
#include "tests/support/WebService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <sys/prctl.h>

#include <csignal>

using namespace Orvinel::SolvaneApp;
using namespace Platform;
using namespace Testing;

namespace {

void PaintAlbums()
{
    const Folder pictures = XdgFolders::Pictures();
    int number = 0;
    for (const Landscape& landscape : Landscape::All().first(6)) {
        // Pictures 0 to 2 go into the pictures folder itself, and 3 to 5 into the album.
        const Folder album = (number++ < 3 ? pictures : pictures.FolderNamed("Mountains")).Create();
        if (!landscape.Draw({1920, 1080}).save(album.FileNamed(landscape.Name + ".jpg").Path()))
            throw Exception("Cannot write a picture to " + album.Path());
    }
}

/// Stands in for the e-mail that a real service would send.
void AnnounceTicket(const WebService::Ticket& ticket)
{
    std::printf("The support service has a message on \"%s\". To write again, run\n    %s/solvane '%s'\n",
                qPrintable(ticket.Title), SOLVANE_PROGRAMS, qPrintable(ticket.FollowUpAddress().toString()));
    // Output to a pipe is buffered, and the demo runs on after this, so the message would
    // otherwise appear late.
    std::fflush(stdout);
}

bool IsWindowOpen()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a connection there is no interface to ask, so the order of the two checks matters.
    return bus.isConnected() && bus.interface()->isServiceRegistered(Package::ApplicationId).value();
}

int RunWindow(const QStringList& arguments)
{
    QProcess window;
    window.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs in the child before the program starts. The kernel then ends the window if the demo
    // dies, even when it is killed and can clean up nothing.
    window.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The window's exit code becomes the result of the event loop below, and so that of the demo.
    QObject::connect(&window, &QProcess::finished, qApp, &QCoreApplication::exit);
    window.start(QString(SOLVANE_PROGRAMS) + "/solvane", arguments);
    if (!window.waitForStarted())
        throw Exception("Cannot start the window: " + window.errorString());
    return QCoreApplication::exec();
}

int RunDemo(const QStringList& arguments)
{
    if (IsWindowOpen())
        throw Exception("Solvane's window is open. Close it first, or the demo would only bring it to the front.");

    // The services keep their certificate in the home, which must not be the user's.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(XdgFolders::State().Path()));
    Configure("AnalyticsHost", "");
    PictureServices services;
    WebService webService;
    // Put back before the agent and the window start, since they inherit this environment and
    // should see the user's home.
    qputenv("HOME", home);
    PaintAlbums();
    // Held until the function returns, so that tickets are announced while RunWindow() runs the
    // event loop.
    const Subscription tickets = webService.MessageReceived.Subscribe(AnnounceTicket);

    // The window would start an agent that outlives it. This one ends with the demo.
    RegistrationStore::MarkAsSetUp();
    ChildProcess agent(QString(SOLVANE_PROGRAMS) + "/solvane-agent");
    // The agent holds its lock while it runs, so the held lock shows that it is up before the
    // window opens.
    if (!Eventually([] { return FileLock::IsHeld(AgentAccess::AgentLock); }, 10s))
        throw Exception("The agent did not start: " + agent.Errors());

    const int exitCode = RunWindow(arguments);
    // The agent is asked to end and waited for while the services still exist; they are destroyed
    // only when this function returns.
    agent.Signal(SIGTERM);
    agent.WaitForExit();
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // Checked before anything is created or written, with an exit code of its own, 2, to tell it
    // from a failed demo.
    if (qEnvironmentVariableIsEmpty("SOLVANE_DEMO")) {
        std::fputs("This writes to the profile that it runs on. Start it through scripts/demo.\n", stderr);
        return 2;
    }
    const auto application = CreateHeadlessApplication(argc, argv);
    try {
        // Drops the program's own name; the remaining arguments are handed to the window.
        return RunDemo(QCoreApplication::arguments().mid(1));
    } catch (const std::exception& error) {
        PrintError(MessageOf(error));
        return EXIT_FAILURE;
    }
}
