#include "platform/background/AgentAccess.h"

#include "platform/background/Autostart.h"
#include "platform/background/RegistrationStore.h"
#include "platform/base/Async.h"
#include "platform/storage/FileLock.h"
#include "platform/system/Clock.h"
#include "platform/system/Launcher.h"
#include "platform/system/Package.h"

using namespace std::chrono_literals;

namespace Orvinel::SolvaneApp::Platform {
namespace {

bool mayStartAgent = false;

bool IsAgentRunning()
{
    return FileLock::IsHeld(AgentAccess::AgentLock);
}

QCoro::Task<> StartAgentAsync(QString path)
{
    constexpr auto Patience = 10s;
    constexpr auto Pause = 20ms;

    const auto oneAtATime = co_await FileLock::AcquireAsync("agent-start", Patience);
    // A logout that came during the wait starts none.
    if (IsAgentRunning() || !mayStartAgent)
        co_return;

    // The window sets a new user up by itself. The agent need not do it again at the same time.
    if (RegistrationStore::SetUpVersion().isEmpty())
        RegistrationStore::MarkAsSetUp();

    if (!LaunchDetached(path))
        co_return;
    for (auto waited = 0ms; waited < Patience && !IsAgentRunning(); waited += Pause)
        co_await Clock::DelayAsync(Pause);
}

} // namespace

void AgentAccess::AllowStartingAgent(bool isAllowed)
{
    mayStartAgent = isAllowed;
}

bool AgentAccess::IsGranted()
{
    return IsAgentRunning() && !Autostart::IsDisabled();
}

QCoro::Task<bool> AgentAccess::RequestAsync()
{
    if (mayStartAgent && !Autostart::IsDisabled()) {
        const QString agent = Package::ProgramPath("solvane-agent");
        try {
            Autostart::Ensure(agent);
        } catch (const FileSystemException& error) {
            // The agent can still serve this session.
            PrintFailure(error);
        }
        co_await StartAgentAsync(agent);
    }
    co_return IsGranted();
}

void AgentAccess::Remove()
{
    if (IsGranted())
        RegistrationStore::RemoveAll();
}

} // namespace Orvinel::SolvaneApp::Platform
