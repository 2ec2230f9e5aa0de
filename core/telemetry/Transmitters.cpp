/*
 * Turns events and errors into analytics logs and delivers them in two ways: the queued
 * transmitter stores a log and lets the channel send what is stored, the immediate one starts a
 * post right away and stores the log if that fails.
 */
#include "core/telemetry/Transmitters.h"

#include "platform/analytics/AnalyticsLog.h"

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

namespace {

// The parameters are taken by value because the task runs detached and may outlive the call that
// started it.
QCoro::Task<> PostOrStoreAsync(std::shared_ptr<AnalyticsChannel> channel, QString log, Completion<> end)
{
    // Completes even when the post or the store throws, or a flush would wait for ever.
    const auto finish = qScopeGuard([&] { end.Complete(); });
    if (!co_await channel->PostAsync({log}))
        channel->Store(log);
}

} // namespace

QueuedTransmitter::QueuedTransmitter(std::shared_ptr<AnalyticsChannel> channel)
    : m_channel(std::move(channel))
{
}

void QueuedTransmitter::TrackEvent(const QString& name, const Properties& properties)
{
    SendLog(AnalyticsLog::ForEvent(name, properties));
}

void QueuedTransmitter::TrackError(const std::exception& error, const Properties& properties)
{
    SendLog(AnalyticsLog::ForError(error, properties));
}

QCoro::Task<> QueuedTransmitter::FlushAsync()
{
    co_return;
}

void QueuedTransmitter::SendLog(const QString& log)
{
    m_channel->Store(log);
    m_channel->SendStored();
}

QCoro::Task<> ImmediateTransmitter::FlushAsync()
{
    const auto channel = Channel();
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
