/*
 * Runs the HTTP client against a local test server, and once against a bare socket that plays a
 * proxy. The tests pin down which requests go through and which exception each refusal raises:
 * redirection to plain HTTP, oversized bodies, timeouts, local files and a proxy that declines.
 */
#include "platform/http/HttpClient.h"

#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;

TEST(HttpClient, FollowsRedirectionsWhenAskedButNeverToPlainHttp)
{
    TestServer server;
    // Status 307 keeps the method and the body, so the POST must arrive at the new address with
    // its "[1]", which the route echoes.
    server.Route("/old", {.Status = 307, .Headers = {{"Location", "/new"}}});
    server.Route("/new", [](const TestRequest& request) { return TestResponse::Json(request.Body); });
    server.Route("/plain", {.Status = 302, .Headers = {{"Location", "http://127.0.0.1:1/"}}});
    HttpClient client({.FollowRedirects = true});

    EXPECT_EQ(WaitFor(client.SendAsync({"POST", server.Url("/old"), {}, "[1]"})).Text(), "[1]");
    // The message is checked as well as the type, because a failed connection to that port could
    // raise the same exception without the redirection having been refused.
    EXPECT_THAT([&] { WaitFor(client.SendAsync({.Address = server.Url("/plain")})); },
                testing::ThrowsMessage<HttpTransportException>(testing::HasSubstr("Insecure")));
}

TEST(HttpClient, BoundsTheBodyAndTheTime)
{
    TestServer server;
    server.Route("/fits", TestResponse::Jpeg(QByteArray(100'000, 'x')));
    // One byte over the limit, while the route before it meets the limit exactly and must pass.
    server.Route("/large", TestResponse::Jpeg(QByteArray(100'001, 'x')));
    server.Route("/late", {.Sent = Delivery::Held});
    HttpClient client({.MaximumBodySize = 100'000});

    EXPECT_EQ(WaitFor(client.SendAsync({.Address = server.Url("/fits")})).Content().size(), 100'000);
    EXPECT_THROW(WaitFor(client.SendAsync({.Address = server.Url("/large")})).Content(), HttpTransportException);

    // The client is a temporary that is gone at the end of this statement, so the request has to
    // live on without it. The stall limit of an hour leaves only the 50 ms to end the wait.
    auto outliving = HttpClient({.Timeout = 50ms, .StallTimeout = 1h}).SendAsync({.Address = server.Url("/late")});
    EXPECT_THROW(WaitFor(std::move(outliving)), HttpTimeoutException);
}

TEST(HttpClient, ReadsNoLocalFile)
{
    EXPECT_THROW(WaitFor(HttpClient().SendAsync({.Address = MakeFile("private.jpg").Url()})), InvalidArgument);
}

TEST(HttpClient, GoesThroughTheSystemProxy)
{
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    // The settings have to be in place before the client below is made and sends.
    qputenv("https_proxy", "http://127.0.0.1:" + QByteArray::number(proxy.serverPort()));
    qputenv("http_proxy", qgetenv("https_proxy"));

    // Names under .invalid never resolve, so the request can get anywhere only if the proxy is
    // handed the name.
    auto request = HttpClient().SendAsync({.Address = QUrl("https://pictures.invalid/")});
    ASSERT_TRUE(Eventually([&] { return proxy.hasPendingConnections(); }));
    QTcpSocket* socket = proxy.nextPendingConnection();
    ASSERT_TRUE(Eventually([&] { return socket->canReadLine(); }));
    EXPECT_EQ(socket->readLine(), "CONNECT pictures.invalid:443 HTTP/1.1\r\n");

    // Refusing the tunnel ends the request at once, and the proxy's 403 must surface as a
    // transport failure and not as the site's own response.
    socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
    EXPECT_THROW(WaitFor(std::move(request)), HttpTransportException);
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
