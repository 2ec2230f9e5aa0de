/*
 * Keeps support tickets in memory and serves them through routes of a TestServer, whose address
 * the constructor writes into the configuration. Requests below SupportPath create, read and
 * extend tickets, while the page route shows one as text. Both look tickets up with Find, and new
 * messages go through Receive, which stores them and tells the listeners. The flags for being down
 * and holding are read at each request, so a test can switch them at any time.
 */
#include "tests/support/WebService.h"

#include "platform/base/Text.h"
#include "tests/support/TemporaryHome.h"

#include <QJsonDocument>

namespace Orvinel::SolvaneApp::Testing {
namespace {

constexpr char PagePath[] = "/tickets/";

QString TextOf(const QUuid& guid)
{
    return guid.toString(QUuid::WithoutBraces);
}

TestResponse Reply(const QJsonObject& object)
{
    return TestResponse::Json(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The cookie's name holds the ticket's id and its value the key. Whole items are compared, so the
// key of one ticket does not open another.
bool CarriesKey(const TestRequest& request, const WebService::Ticket& ticket)
{
    const QString cookie = Format("ticket-{0}={1}", TextOf(ticket.Id), TextOf(ticket.Key));
    return request.Headers.Get("cookie").split("; ").contains(cookie);
}

} // namespace

QUrl WebService::Ticket::FollowUpAddress() const
{
    return {Format("solvane://support?id={0}&key={1}", TextOf(Id), TextOf(Key))};
}

WebService::WebService()
{
    Configure("WebServiceHost", m_server.Host());

    m_server.Route(SupportPath, [this](const TestRequest& request) {
        // While down, AnswerSupport does not run, so the refused message is not stored. Holding
        // applies to the 503 as well.
        TestResponse response = m_isDown ? TestResponse{.Status = 503} : AnswerSupport(request);
        response.Sent = m_isHolding ? Delivery::Held : Delivery::Whole;
        return response;
    });
    m_server.Route(PagePath, [this](const TestRequest& request) { return AnswerPage(request); });
    m_server.Route(UpdateCheckPath, {.Status = 304});
    SetSettings("{}");
}

const WebService::Ticket& WebService::AddTicket(const QString& title, const QString& author)
{
    // A deque keeps references to its elements valid when it grows at the end, so earlier results
    // of this method and of Find still hold.
    return m_tickets.emplace_back(Ticket{.Title = title, .Author = author});
}

QUrl WebService::LinkOf(const Ticket& ticket) const
{
    return m_server.Url(PagePath + TextOf(ticket.Id) + "?key=" + TextOf(ticket.Key));
}

TestResponse WebService::AnswerSupport(const TestRequest& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.Body).object();
    // Only the exact path creates a ticket. A POST to an existing ticket's address, with its key,
    // ends at the 405 below.
    if (request.Method == "POST" && request.Path() == SupportPath) {
        const QJsonObject message = body["Message"].toObject();
        AddTicket(body["Title"].toString(), message["Author"].toString());
        TestResponse response = Receive(m_tickets.back(), message);
        response.Status = 201;
        return response;
    }

    Ticket* ticket = Find(request);
    if (!ticket || !CarriesKey(request, *ticket))
        return {.Status = 404};
    if (request.Method == "PUT")
        return Receive(*ticket, body);
    if (request.Method != "GET")
        return {.Status = 405};
    return Reply({{"Id", TextOf(ticket->Id)},
                  {"Title", ticket->Title},
                  {"Author", ticket->Author},
                  {"Link", LinkOf(*ticket).toString()}});
}

TestResponse WebService::AnswerPage(const TestRequest& request)
{
    const Ticket* ticket = Find(request);
    if (!ticket || QUuid(request.Query("key")) != ticket->Key)
        return {.Status = 404};

    QStringList paragraphs{ticket->Title, "To write again: " + ticket->FollowUpAddress().toString()};
    for (const QJsonObject& message : ticket->Messages)
        paragraphs << QJsonDocument(message).toJson();
    return {200, "text/plain; charset=utf-8", paragraphs.join("\n\n").toUtf8()};
}

TestResponse WebService::Receive(Ticket& ticket, const QJsonObject& message)
{
    // Stored first, so listeners already see the new message in the ticket.
    ticket.Messages.append(message);
    MessageReceived.Raise(ticket);
    return Reply({{"Link", LinkOf(ticket).toString()}});
}

WebService::Ticket* WebService::Find(const TestRequest& request)
{
    // The id is the last segment of the path, without the query, which fits both the support
    // addresses and the pages.
    const auto ticket = std::ranges::find(m_tickets, QUuid(request.Address.fileName()), &Ticket::Id);
    return ticket == m_tickets.end() ? nullptr : &*ticket;
}

} // namespace Orvinel::SolvaneApp::Testing
