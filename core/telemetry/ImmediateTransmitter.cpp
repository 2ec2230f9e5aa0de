/*
 * Starts a post for every log as it comes in and keeps a completion for each, so that a flush can
 * wait for them.
 */
#include "core/telemetry/ImmediateTransmitter.h"

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

namespace {

QCoro::Task<> PostOrStoreAsync(std::shared_ptr<AnalyticsChannel> channel, QString log, Completion<> end)
{
    const auto finish = qScopeGuard([&] { end.Complete(); });
    if (!co_await channel->PostAsync({log}))
        channel->Store(log);
}

} // namespace

QCoro::Task<> ImmediateTransmitter::FlushAsync()
{
    const auto channel = Channel();
    // Copied, since `SendLog` may add to and erase from the list while this coroutine waits.
    const auto sends = m_pendingSends;
    for (const Completion<>& send : sends)
        co_await send.WaitAsync();
    co_await channel->WaitUntilIdleAsync();
}

void ImmediateTransmitter::SendLog(const QString& log)
{
    std::erase_if(m_pendingSends, std::mem_fn(&Completion<>::IsComplete));
    RunDetached(PostOrStoreAsync(Channel(), log, m_pendingSends.emplace_back()));
}

} // namespace Orvinel::SolvaneApp::Core
