#pragma once

#include "platform/base/OrderedMap.h"

#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QSslServer;
class QTcpSocket;

namespace Orvinel::SolvaneApp::Testing {

struct TestRequest {
    QString Method;
    QUrl Address;
    /// Under their names in lower case.
    Properties Headers;
    QByteArray Body;

    QString Path() const { return Address.path(); }
    /// The unescaped value of one item of the query.
    QString Query(const QString& name) const;
};

enum class Delivery {
    Whole,
    /// Says nothing until `TestServer::ReleaseHeld`, and then all.
    Held,
    /// Sends half of the body and hangs up.
    Cut,
    /// Sends half of the body and falls silent.
    Stalled,
    /// Hangs up without a word.
    Dropped,
};

struct TestResponse {
    int Status = 200;
    QString ContentType;
    QByteArray Body;
    Properties Headers;
    Delivery Sent = Delivery::Whole;
    std::chrono::milliseconds Delay{};

    static TestResponse Json(const QByteArray& body) { return {200, "application/json; charset=utf-8", body}; }
    static TestResponse Jpeg(const QByteArray& body) { return {200, "image/jpeg", body}; }
};

/// An HTTPS server on the loopback interface, with a certificate made on the spot. It answers from the event loop.
class TestServer {
public:
    using Handler = std::function<TestResponse(const TestRequest&)>;

    /// Listens, and names its certificate as the `CaFile` of solvane.conf. The servers of one process share it.
    TestServer();
    ~TestServer();

    /// With its port, as solvane.conf takes it.
    QString Host() const;
    QUrl Url(const QString& pathAndQuery) const;

    /// Answers the requests whose path begins so. The latest route that fits wins; without one the answer is 404.
    void Route(const QString& pathPrefix, Handler handler);
    void Route(const QString& pathPrefix, const TestResponse& response);
    /// Gives the responses in turn, and the last one from then on.
    void RouteInTurn(const QString& pathPrefix, std::vector<TestResponse> responses);

    /// Sends the `Held` responses that are waiting.
    void ReleaseHeld();

    /// The requests so far whose path begins so, in the order of their arrival.
    std::vector<TestRequest> Requests(const QString& pathPrefix = {}) const;
    void ClearRequests() { m_requests.clear(); }

private:
    void Accept(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const TestRequest& request);

    std::vector<std::pair<QString, Handler>> m_routes;
    std::vector<TestRequest> m_requests;
    std::vector<std::function<void()>> m_held;
    std::unique_ptr<QSslServer> m_server;
};

} // namespace Orvinel::SolvaneApp::Testing
