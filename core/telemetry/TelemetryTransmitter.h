#pragma once

#include "platform/base/OrderedMap.h"

#include <QCoroTask>

#include <exception>

namespace Orvinel::SolvaneApp::Core {

/// Takes the reports that may leave the device.
class TelemetryTransmitter {
public:
    virtual ~TelemetryTransmitter() = default;

    virtual void TrackEvent(const QString& name, const Properties& properties) = 0;
    virtual void TrackError(const std::exception& error, const Properties& properties) = 0;

    /// Ends when all that was handed over has been sent, stored or given up.
    virtual QCoro::Task<> FlushAsync() = 0;
};

} // namespace Orvinel::SolvaneApp::Core
