#pragma once

#include "core/telemetry/QueuedTransmitter.h"

#include <vector>

namespace Orvinel::SolvaneApp::Core {

/// The transmitter of a process that is about to end. It posts each log at once, and stores only what fails.
class ImmediateTransmitter : public QueuedTransmitter {
public:
    using QueuedTransmitter::QueuedTransmitter;

    QCoro::Task<> FlushAsync() override;

private:
    void SendLog(const QString& log) override;

    std::vector<Completion<>> m_pendingSends;
};

} // namespace Orvinel::SolvaneApp::Core
