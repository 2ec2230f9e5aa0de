#pragma once

#include "platform/base/Event.h"
#include "tests/support/TestServer.h"

#include <QJsonObject>
#include <QUuid>

#include <deque>

namespace Orvinel::SolvaneApp::Testing {

/// Solvane's web service on a local server, named in solvane.conf. It keeps tickets, and opens one only to a request
/// that carries its key.
class WebService {
public:
    static constexpr char SupportPath[] = "/api/v1.0/support/solvane";
    static constexpr char SettingsPath[] = "/api/v1.0/settings/solvane";
    static constexpr char UpdateCheckPath[] = "/api/v1.0/updates/check/solvane";

    struct Ticket {
        QUuid Id = QUuid::createUuid();
        QUuid Key = QUuid::createUuid();
        QString Title;
        QString Author;
        /// As they were received.
        QList<QJsonObject> Messages;

        /// What the author is given to write again: `solvane://support?id=...&key=...`.
        QUrl FollowUpAddress() const;
    };

    /// It starts with no tickets, no remote settings and no update.
    WebService();

    /// For counting requests, and for routes of a test's own.
    TestServer& Server() { return m_server; }

    const Ticket& AddTicket(const QString& title, const QString& author);
    const std::deque<Ticket>& Tickets() const { return m_tickets; }
    /// The ticket's page, which is text.
    QUrl LinkOf(const Ticket& ticket) const;

    /// While it is down, every request about a ticket is answered with 503.
    void SetIsDown(bool isDown) { m_isDown = isDown; }
    /// The replies about tickets wait for `Server().ReleaseHeld()`.
    void SetIsHolding(bool isHolding) { m_isHolding = isHolding; }

    void SetSettings(const QByteArray& json) { m_server.Route(SettingsPath, TestResponse::Json(json)); }
    void SetUpdate(const QByteArray& json) { m_server.Route(UpdateCheckPath, TestResponse::Json(json)); }

    Event<Ticket> MessageReceived;

private:
    TestResponse AnswerSupport(const TestRequest& request);
    TestResponse AnswerPage(const TestRequest& request);
    TestResponse Receive(Ticket& ticket, const QJsonObject& message);
    Ticket* Find(const TestRequest& request);

    TestServer m_server;
    std::deque<Ticket> m_tickets;
    bool m_isDown = false;
    bool m_isHolding = false;
};

} // namespace Orvinel::SolvaneApp::Testing
