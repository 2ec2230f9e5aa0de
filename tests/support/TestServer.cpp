/*
 * Runs an HTTPS server inside the test process, driven by the Qt event loop. The bytes of a
 * connection are gathered until Parse finds a whole request; Answer then records it, asks the
 * first fitting route and hands the response to Send, through a timer or through the held list. A
 * test that blocks without running the event loop therefore gets no answers.
 */
#include "tests/support/TestServer.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/TestCertificate.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>
#include <QUrlQuery>

namespace Orvinel::SolvaneApp::Testing {
namespace {

/// The request, once all of it has arrived.
std::optional<TestRequest> Parse(const QByteArray& bytes)
{
    const qsizetype headSize = bytes.indexOf("\r\n\r\n");
    if (headSize < 0)
        return std::nullopt;
    QStringList lines = QString::fromUtf8(bytes.first(headSize)).split("\r\n");
    const QString firstLine = lines.takeFirst();

    TestRequest request{.Method = firstLine.section(' ', 0, 0), .Body = bytes.sliced(headSize + 4)};
    for (const QString& line : lines)
        request.Headers.Set(line.section(':', 0, 0).toLower(), line.section(':', 1).trimmed());
    // With 10 bytes announced and 6 here, the request is not whole yet. The caller keeps its
    // buffer and parses all of it again when more arrives.
    if (request.Body.size() < request.Headers.Get("content-length").toLongLong())
        return std::nullopt;
    request.Address = QUrl("https://" + request.Headers.Get("host") + firstLine.section(' ', 1, 1));
    return request;
}

void Send(QTcpSocket& socket, const TestResponse& response)
{
    if (response.Sent == Delivery::Dropped) {
        socket.abort();
        return;
    }
    // The length is that of the full body even when half is sent, which is how a client can tell
    // that something is missing. A body of 5 bytes is announced as 5 and cut to 2.
    Properties headers{{"Content-Length", ToText(response.Body.size())}, {"Connection", "close"}};
    if (!response.ContentType.isEmpty())
        headers.Set("Content-Type", response.ContentType);
    for (const auto& [name, value] : response.Headers)
        headers.Set(name, value);

    QString head = Format("HTTP/1.1 {0} Status\r\n", response.Status);
    for (const auto& [name, value] : headers)
        head += Format("{0}: {1}\r\n", name, value);
    const bool isHalf = response.Sent == Delivery::Cut || response.Sent == Delivery::Stalled;
    socket.write(head.toUtf8() + "\r\n" + (isHalf ? response.Body.first(response.Body.size() / 2) : response.Body));
    // Closing this way still sends what was written. A stalled socket stays open, so the client
    // has to give up by itself.
    if (response.Sent != Delivery::Stalled)
        socket.disconnectFromHost();
}

} // namespace

QString TestRequest::Query(const QString& name) const
{
    return QUrlQuery(Address).queryItemValue(name, QUrl::FullyDecoded);
}

TestServer::TestServer()
    : m_server(std::make_unique<QSslServer>())
{
    // The first server creates the identity and later ones reuse it, but each writes the file and
    // sets CaFile again.
    static const TestCertificate identity = TestCertificate::Create();
    Configure("CaFile", MakeFile(".test-server.pem", identity.Certificate).Path());

    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(identity.Certificate));
    tls.setPrivateKey(QSslKey(identity.Key, QSsl::Ec));
    // No certificate is asked of the client. How the client checks the server is not affected.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->setSslConfiguration(tls);
    m_server->setHandshakeTimeout(60'000);
    m_server->setProxy(QNetworkProxy::NoProxy);
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            Accept(socket);
    });
    // Without a port given, the system picks a free one, so Host is meaningful only after this.
    if (!m_server->listen(QHostAddress::LocalHost))
        throw Exception("The test server cannot listen: " + m_server->errorString());
}

// disconnect() here cuts the signal connections, not the network. The sockets are children of
// m_server and are deleted with it.
TestServer::~TestServer()
{
    // A socket in mid-handshake would call back into the half-destroyed server.
    for (QTcpSocket* socket : m_server->findChildren<QTcpSocket*>())
        socket->disconnect();
}

QString TestServer::Host() const
{
    return Format("127.0.0.1:{0}", m_server->serverPort());
}

QUrl TestServer::Url(const QString& pathAndQuery) const
{
    return QUrl("https://" + Host() + pathAndQuery);
}

void TestServer::Route(const QString& pathPrefix, Handler handler)
{
    // Newest first, because Answer takes the first match. A later "/api" therefore hides an
    // earlier "/api/v1".
    m_routes.emplace(m_routes.begin(), pathPrefix, std::move(handler));
}

void TestServer::Route(const QString& pathPrefix, const TestResponse& response)
{
    RouteInTurn(pathPrefix, {response});
}

void TestServer::RouteInTurn(const QString& pathPrefix, std::vector<TestResponse> responses)
{
    Route(pathPrefix, [responses = std::move(responses), next = size_t{0}](const TestRequest&) mutable {
        // Two responses are given as 0, 1, 1 and so on. The list must not be empty, or at() throws
        // at the first request.
        return responses.at(std::min(next++, responses.size() - 1));
    });
}

void TestServer::ReleaseHeld()
{
    // The list is emptied before sending, so no response is sent twice.
    for (const auto& send : std::exchange(m_held, {}))
        send();
}

std::vector<TestRequest> TestServer::Requests(const QString& pathPrefix) const
{
    std::vector<TestRequest> requests = m_requests;
    std::erase_if(requests, [&](const TestRequest& request) { return !request.Path().startsWith(pathPrefix); });
    return requests;
}

void TestServer::Accept(QTcpSocket* socket)
{
    // The buffer is shared because connect copies the lambda: the direct call below and the later
    // signals must add to the same bytes.
    const auto receive = [this, socket, bytes = std::make_shared<QByteArray>()] {
        *bytes += socket->readAll();
        if (const auto request = Parse(*bytes)) {
            bytes->clear();
            Answer(socket, *request);
        }
    };
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, receive);
    // Bytes that arrived before the connection above was made would raise no signal of their own.
    receive();
}

void TestServer::Answer(QTcpSocket* socket, const TestRequest& request)
{
    m_requests.push_back(request);
    const auto route =
        std::ranges::find_if(m_routes, [&](const auto& each) { return request.Path().startsWith(each.first); });
    // The handler runs on arrival, even for a held or delayed response, so later changes by the
    // test do not alter this answer.
    const TestResponse response = route == m_routes.end() ? TestResponse{.Status = 404} : route->second(request);

    // The client may be gone by the time a held response is released; the pointer is then null and
    // nothing is sent.
    const auto send = [client = QPointer(socket), response] {
        if (client)
            Send(*client, response);
    };
    if (response.Sent == Delivery::Held)
        m_held.emplace_back(send);
    else
        QTimer::singleShot(response.Delay, socket, send);
}

} // namespace Orvinel::SolvaneApp::Testing
