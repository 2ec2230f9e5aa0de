/*
 * Turns events and errors into analytics logs and passes both through the virtual `SendLog`, so a
 * subclass changes delivery by overriding that alone.
 */
#include "core/telemetry/QueuedTransmitter.h"

#include "platform/analytics/AnalyticsLog.h"

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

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
    // Stored before sending is asked for, so that this log is among those the queue holds.
    m_channel->Store(log);
    m_channel->SendStored();
}

} // namespace Orvinel::SolvaneApp::Core
