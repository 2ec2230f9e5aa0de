#pragma once

#include "core/Enums.h"
#include "platform/base/Event.h"
#include "platform/base/Exceptions.h"

#include <QCoroTask>
#include <QSize>

#include <memory>

namespace Orvinel::SolvaneApp::Core {

class TelemetryTransmitter;

using Metrics = OrderedMap<QString, double>;

struct LoggedEvent {
    QString Name;
};

/// Usage events and error reports. The privacy mode decides what leaves the device, and without an analytics service
/// nothing does. Reporting never throws. For the event-loop thread only.
namespace Telemetry {

/// Announces each accepted report under a short name.
inline Event<LoggedEvent> CustomEventLogged;

// The sizes in which the daily pictures are downloaded. The data layer fills these.
inline std::function<QSize()> OptimalBingPictureSizeAction;
inline std::function<QSize()> OptimalWinSpotlightPictureSizeAction;

/// Set the privacy mode first. Once telemetry runs, later calls change nothing; a report that comes before this call
/// starts it as `Unknown`.
void Initialize(TelemetrySource source, const QString& sourceName = {});
TelemetrySource Source();

/// `Disabled` until it is set.
Core::PrivacyMode PrivacyMode();
void SetPrivacyMode(Core::PrivacyMode mode);

void TrackEvent(const QString& name, const Properties& properties = {}, const Metrics& metrics = {});
void TrackAction(const QString& category, const QString& action);
void TrackPageView(const QString& page);
void TrackHyperlinkClick(const QString& target);
void TrackNetworkStatistics(bool success, const QString& statusCode, const QString& address = {});

/// Also writes one line to standard error, whatever the privacy mode. A download that failed for an everyday reason,
/// such as being offline, is only counted.
void TrackException(const std::exception& error, ExceptionCode code, const Properties& properties = {});
void TrackException(const std::exception& error, ExceptionCode code, const QString& scope,
                    const Properties& properties);

/// For a failure that is deliberately neither reported nor printed, such as a full disk or a download without an
/// answer: its line is held back, so that a run that fails because of it can still say why.
void HoldBack(const std::exception& error, ExceptionCode code);

/// Prints the lines held back so far, once each.
void PrintHeldBack();

/// Ends when the posts under way have ended. Each has a time limit.
QCoro::Task<> FlushAsync();

/// Sends the reports there instead of to the analytics service, whether or not one is set up.
void ReplaceTransmitter(std::shared_ptr<TelemetryTransmitter> transmitter);

} // namespace Telemetry

} // namespace Orvinel::SolvaneApp::Core
