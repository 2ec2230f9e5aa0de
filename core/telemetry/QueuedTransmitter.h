#pragma once

#include "core/telemetry/TelemetryTransmitter.h"
#include "platform/analytics/AnalyticsChannel.h"

namespace Orvinel::SolvaneApp::Core {

/// The window's transmitter. It leaves its logs to the stored queue, so there is nothing to wait for.
class QueuedTransmitter : public TelemetryTransmitter {
public:
    explicit QueuedTransmitter(std::shared_ptr<Platform::AnalyticsChannel> channel);

    void TrackEvent(const QString& name, const Properties& properties) override;
    void TrackError(const std::exception& error, const Properties& properties) override;
    QCoro::Task<> FlushAsync() override;

protected:
    virtual void SendLog(const QString& log);

    const std::shared_ptr<Platform::AnalyticsChannel>& Channel() const { return m_channel; }

private:
    std::shared_ptr<Platform::AnalyticsChannel> m_channel;
};

} // namespace Orvinel::SolvaneApp::Core
