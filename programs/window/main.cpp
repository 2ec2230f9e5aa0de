#include "app/ForegroundApp.h"
#include "platform/agent/SessionMonitor.h"
#include "platform/background/AgentAccess.h"
#include "platform/background/Cancellation.h"
#include "platform/system/ProgramExit.h"
#include "programs/CommandLine.h"

#include <QGuiApplication>

using namespace Orvinel::SolvaneApp;
using Platform::Activation;
using Platform::SingleInstance;

namespace {

const CommandLine Command{"solvane", R"(solvane [PAGE | ADDRESS | --toast=ARGUMENT]
Opens Solvane's window, or brings the open one to the front.

  PAGE      m_background, m_lockscreen, m_bing, m_winspotlight, m_network, m_about or m_donation
  ADDRESS   a solvane: address, as in the answer to a support ticket
  --toast   does what a click on one of Solvane's notifications does)"};

/// Without a display Qt writes several lines about plug-ins, and aborts.
std::unique_ptr<QGuiApplication> OpenDisplay(int& argc, char** argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type != QtFatalMsg)
            return;
        std::fputs("solvane: There is no display to open the window on. Start it from a desktop session.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    });
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(nullptr);
    return application;
}

int RunWindow(const Activation& activation)
{
    auto instance = std::make_unique<SingleInstance>();
    const SingleInstance::Outcome outcome = instance->Claim(activation);
    if (outcome == SingleInstance::Outcome::HandedOver)
        return EXIT_SUCCESS;
    if (outcome == SingleInstance::Outcome::Unreachable)
        throw Exception("Solvane's window is open already, and cannot be reached.");

    Platform::AgentAccess::AllowStartingAgent();
    App::ForegroundApp app(activation);
    const Subscription activated = instance->Activated.Subscribe([&](const Activation& next) { app.Activate(next); });
    // Logout ends the window as closing it does: SIGTERM, the session's end, or the session bus going away. The work
    // of the start that is still under way then starts no agent, which would outlive the session.
    const auto logOut = [&] {
        Platform::AgentAccess::AllowStartingAgent(false);
        app.Close(EXIT_SUCCESS);
    };
    const Platform::Cancellation cancellation([&](auto) { logOut(); });
    Platform::SessionMonitor session;
    const Subscription ended = session.Ended.Subscribe(logOut);
    const int exitCode = WaitFor(app.WaitUntilClosedAsync());

    // A start from now on opens a window of its own.
    instance.reset();
    WaitFor(app.FinishAsync());
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    if (Command.Answer(argc, argv))
        return EXIT_SUCCESS;
    // Before the display is opened, as Qt's X11 plug-in would take the startup id for itself. The window hands the
    // token to the plug-ins as it shows.
    const auto activation = Activation::FromArguments({argv + 1, argv + argc}, Activation::TakeTokenFromEnvironment());
    if (!activation)
        return Command.Refuse();

    auto application = OpenDisplay(argc, argv);
    int exitCode = EXIT_FAILURE;
    try {
        exitCode = RunWindow(*activation);
    } catch (const std::exception& error) {
        PrintError(MessageOf(error));
    }
    Platform::ProgramExit::Leave(std::move(application), exitCode);
}
