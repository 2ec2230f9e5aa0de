#pragma once

#include "core/support/Tickets.h"
#include "platform/base/OrderedMap.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace Orvinel::SolvaneApp::Core {

/// Named sections of named texts.
using DiagnosticData = OrderedMap<QString, Properties>;

/// Support tickets on the web service. Every message carries a new diagnostic snapshot.
namespace Feedback {

// What a support ticket says about the higher layers. Their start-ups fill these.
inline std::function<DiagnosticData()> PictureUpdateSchedulersDiagnosticDataAction;
inline std::function<QCoro::Task<DiagnosticData>()> PictureProvidersDiagnosticDataAction;
inline std::function<QCoro::Task<int64_t>()> WinSpotlightAlreadyUsedCounterAction;

// What the service's replies say: a receipt without a link, or no ticket, for an empty reply. They throw for one that
// is no JSON object, or whose members are not texts.
TicketReceipt ReadReceipt(const QString& reply);
std::optional<TicketDetails> ReadTicket(const QString& reply);

/// Whether a web service is set up.
bool IsAvailable();

// These give none without a service, and when the exchange fails, which they report. A success is a receipt, with no
// link when the reply names none or cannot be read.

QCoro::Task<std::optional<TicketReceipt>> CreateTicketAsync(TicketDraft draft);
QCoro::Task<std::optional<TicketReceipt>> AddMessageIntoTicketAsync(TicketDetails ticket, QString content);
/// The key stays with the process, and so also opens the ticket to later messages.
QCoro::Task<std::optional<TicketDetails>> GetTicketAsync(QUuid id, QUuid key);

} // namespace Feedback

} // namespace Orvinel::SolvaneApp::Core
