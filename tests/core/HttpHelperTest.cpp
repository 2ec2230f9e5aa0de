/*
 * Runs HttpHelper against a local test server and checks how often it tries, which answers it
 * accepts and what its final exception carries. A test routes its answers first, starts the
 * request, and then reads the recorded requests from the server and the pauses from the fake
 * clock. FailureOf turns an expected failure into a value that can be inspected. Attempts and
 * requests are counted separately, because an attempt may fail before the server hears of it.
 */
#include "core/http/HttpHelper.h"

#include "core/Device.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using Platform::HttpStatusCode;

// The same message covers a silent server, an untrusted one and a broken answer to a POST, so
// tests that must tell them apart also look at the status or the inner exception.
const char Unreachable[] = "The server address or name could not be resolved";

// Lets exceptions of other types pass through, and throws one itself if the request succeeds, so a
// test cannot go on without a failure to inspect.
template <typename Result>
DownloadException FailureOf(QCoro::Task<Result> request)
{
    try {
        WaitFor(std::move(request));
    } catch (const DownloadException& failure) {
        return failure;
    }
    throw Exception("The request succeeded.");
}

// The address is built from the server and must stay declared after it, since members are
// initialised in the order of declaration.
struct HttpHelperTest : testing::Test {
    FakeClock& clock = FakeClock::Install();
    TelemetryRecorder& telemetry = TelemetryRecorder::Install();
    TestServer server;
    QUrl address = server.Url("/thing");
};

struct FailureCase {
    const char* Name;
    TestResponse Response;
    int Attempts;
    const char* Message;
};

// Three attempts mark failures worth repeating, one marks answers that count as final. A 302 is
// final while a 301 is tried again. The content type is judged before completeness, so a web page
// that is cut off still ends at once. "[1, 2]" is valid JSON by itself, yet the closed connection
// makes it a failure.
const FailureCase FailureCases[] = {
    {"ServerError", {.Status = 500}, 3, "The request is not successfully"},
    {"Unauthorized",
     {.Status = 401, .Headers = {{"WWW-Authenticate", "Basic realm=x"}}},
     3,
     "The request is not successfully"},
    {"NotModified", {.Status = 304}, 3, "The request is not successfully"},
    {"Moved", {.Status = 301, .Headers = {{"Location", "/other"}}}, 3, "The request is not successfully"},
    {"Found", {.Status = 302, .Headers = {{"Location", "/other"}}}, 1, "Content not available (found)."},
    {"WebPage",
     {200, "text/html; charset=utf-8", "<p>"},
     1,
     "The content type 'text/html' of the response is not expected!"},
    {"CutWebPage",
     {200, "text/html", "<p></p>", {}, Delivery::Cut},
     1,
     "The content type 'text/html' of the response is not expected!"},
    {"NoMediaType", {200, "", "{}"}, 1, "The content type '' of the response is not expected!"},
    {"BlankBody", TestResponse::Json(" \n"), 3, "Error: 0 Message: Response with no content."},
    {"CutBody",
     {200, "application/json", "[1, 2]", {}, Delivery::Cut},
     3,
     "Error: 2 Message: The server closed the connection before its answer was complete"},
};

struct HttpFailureTest : HttpHelperTest, testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, EndsWithTheLastResponse)
{
    const FailureCase& row = GetParam();
    server.Route("/", row.Response);

    const auto failure = FailureOf(HttpHelper::GetJsonStringAsync(address));

    EXPECT_EQ(failure.Message(), row.Message);
    EXPECT_EQ(failure.Attempts(), row.Attempts);
    EXPECT_EQ(failure.StatusCode(), static_cast<HttpStatusCode>(row.Response.Status));
    EXPECT_EQ(failure.DownloadUrl(), address);
    // Rows without a Location header expect an empty redirect address.
    EXPECT_EQ(failure.RedirectUrl(), QUrl(row.Response.Headers.Get("Location")));
    EXPECT_EQ(std::ssize(server.Requests()), row.Attempts);
    // There is one pause between two attempts and none after the last: three attempts give two
    // pauses of 2000 ms, and a single attempt gives an empty list.
    EXPECT_EQ(clock.Delays(), std::vector(row.Attempts - 1, 2000ms));
    // The helper records no telemetry for these failures; the exception alone carries the details.
    EXPECT_TRUE(telemetry.Events().empty() && telemetry.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(, HttpFailureTest, testing::ValuesIn(FailureCases), RowName);

TEST_F(HttpHelperTest, TriesAgainUntilTheAnswerIsGood)
{
    // The good answer also shows that the media type is compared without regard to case, and that
    // the byte order mark is dropped while the spaces around the text stay.
    server.RouteInTurn("/", {{.Status = 503}, {200, "Application/JSON", "\xEF\xBB\xBF \"grün\" "}});

    EXPECT_EQ(WaitFor(HttpHelper::GetJsonStringAsync(address)), " \"grün\" ");
    EXPECT_EQ(server.Requests().size(), 2U);
    EXPECT_EQ(telemetry.LastEvent("Network.US").Get("StatusCode"), "Ok");
}

TEST_F(HttpHelperTest, GivesUpOnAServerThatSaysNothing)
{
    // Each attempt has to sit out this limit, so a short one keeps the test quick.
    HttpHelper::Client().SetOptions({.StallTimeout = 100ms});
    server.Route("/", {.Sent = Delivery::Held});

    const auto failure = FailureOf(HttpHelper::GetJsonStringAsync(address));

    EXPECT_EQ(failure.Message(), Unreachable);
    EXPECT_EQ(failure.Attempts(), 3);
    // No response ever began, so there is no status, and the timeout can be told only from the
    // inner exception.
    EXPECT_EQ(failure.StatusCode(), std::nullopt);
    EXPECT_THROW(std::rethrow_exception(failure.InnerException()), Platform::HttpTimeoutException);

    // A load that somebody watches ends at the first silence, while a server error there is still tried again.
    server.ClearRequests();
    const auto watched = FailureOf(HttpHelper::FetchPictureAsync(address, {.failAtFirstTimeout = true}));
    EXPECT_EQ(watched.Attempts(), 1);
    EXPECT_EQ(server.Requests().size(), 1U);
    // Here the status and half of the body arrive before the silence, which still counts as a
    // timeout and ends the load.
    server.Route("/", {200, "image/png", "the first half", {}, Delivery::Stalled});
    EXPECT_EQ(FailureOf(HttpHelper::FetchPictureAsync(address, {.failAtFirstTimeout = true})).Attempts(), 1);
    server.Route("/", {.Status = 503});
    EXPECT_EQ(FailureOf(HttpHelper::FetchPictureAsync(address, {.failAtFirstTimeout = true})).Attempts(), 3);
}

TEST_F(HttpHelperTest, NeverTakesAStalledBodyForTheWholeOne)
{
    HttpHelper::Client().SetOptions({.StallTimeout = 1s});
    // The first answer stops in mid-body. Getting exactly "whole" shows that the bytes of a failed
    // attempt are not joined to those of the next.
    server.RouteInTurn("/", {{200, "image/png", "first try", {}, Delivery::Stalled}, TestResponse::Jpeg("whole")});

    // A slow machine may lose further attempts to the short limit.
    EXPECT_EQ(WaitFor(HttpHelper::FetchPictureAsync(address, {.attempts = 30})), "whole");
}

TEST_F(HttpHelperTest, SendsNothingToAServerThatItDoesNotTrust)
{
    // Without the configured authority file the server's certificate is not accepted, so the
    // connection fails before any request is sent. It is tried as often as a server that stays
    // silent.
    Configure("CaFile", "");

    const auto failure = FailureOf(HttpHelper::GetJsonStringAsync(address));

    EXPECT_EQ(failure.Message(), Unreachable);
    EXPECT_EQ(failure.Attempts(), 3);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpHelper, BackgroundTaskGivesUpOnAnUnreachableServerSooner)
{
    FakeClock::Install();
    // The telemetry source changes the retry policy: as a background task the helper makes two
    // attempts here, where the tests above see three.
    Telemetry::Initialize(TelemetrySource::BackgroundTask, "Sync");

    EXPECT_EQ(FailureOf(HttpHelper::GetJsonStringAsync(QUrl("https://127.0.0.1:1/"))).Attempts(), 2);
}

TEST_F(HttpHelperTest, WaitsForANetworkThatTheUserAllows)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network({.metered = true});
    Device::IsMeteredConnectionAllowedAction = [] { return false; };
    server.Route("/", TestResponse::Jpeg("picture"));

    // Being kept off the network is not the kind of failure that failAtFirstFailure ends at, so
    // three attempts are still made.
    const auto failure = FailureOf(HttpHelper::FetchPictureAsync(address, {.failAtFirstFailure = true}));
    EXPECT_EQ(failure.Message(), "All download attempts are failed!");
    // HasInternetAccess is False although the connectivity level says otherwise, because the
    // metered connection is not allowed.
    EXPECT_EQ(failure.Data(),
              (Properties{
                  {"DeviceContentCulture", "en-US"},
                  {"DeviceCurrentCulture", "en-US"},
                  {"HasInternetAccess", "False"},
                  {"NetworkConnectivityLevel", "InternetAccess"},
                  {"NetworkConnectionCost", "Variable|False|False|False|False"},
                  {"NetworkNames", "Home"},
                  {"HasWlanConnectivity", "False"},
                  {"HasWwanConnectivity", "False"},
                  {"Attempts", "3"},
                  {"DownloadUri", address.toString()},
              }));
    // A download that follows under the same rule ends after one attempt. Together the two calls
    // account for three pauses and not a single request.
    EXPECT_EQ(FailureOf(HttpHelper::DownloadPictureAsync(address, Home().FileNamed("a.jpg"))).Attempts(), 1);
    EXPECT_EQ(clock.Delays().size(), 3U);
    EXPECT_TRUE(server.Requests().empty());

    // The rule is relaxed after the fetch was created and before it is awaited, so the fetch must
    // not settle for an earlier refusal.
    auto waiting = HttpHelper::FetchPictureAsync(address);
    Device::IsMeteredConnectionAllowedAction = [] { return true; };
    EXPECT_EQ(WaitFor(std::move(waiting)), "picture");

    network.Set(Offline);
    EXPECT_EQ(WaitFor(HttpHelper::TestEndpointAvailabilityAsync(address)), std::nullopt);
}

TEST_F(HttpHelperTest, DownloadReplacesTheWholeFileOrNothing)
{
    const auto file = MakeFile("cache/a.jpg", "the long old picture");
    // The old content is longer than the new one, so writing over it in place would leave a tail
    // behind. The first, broken answer must not touch the file at all.
    server.RouteInTurn("/", {{200, "image/jpeg", "cut off", {}, Delivery::Cut}, TestResponse::Jpeg("new")});

    EXPECT_EQ(FailureOf(HttpHelper::DownloadPictureAsync(address, file, {.failAtFirstFailure = true})).Attempts(), 1);
    EXPECT_EQ(file.ReadAll(), "the long old picture");

    WaitFor(HttpHelper::DownloadPictureAsync(address, file));
    EXPECT_EQ(file.ReadAll(), "new");
    // The folder does not exist and is not created, which surfaces as a file system error and not
    // as a failed download.
    EXPECT_THROW(WaitFor(HttpHelper::DownloadPictureAsync(address, Home().FolderNamed("gone").FileNamed("a.jpg"))),
                 FileSystemException);
}

TEST_F(HttpHelperTest, TakesAnUntypedBlobForAPictureOnlyFromTheDeliveryNetwork)
{
    // Both signs are needed, the label in the path and the blob header. "/CDN/a" has both and also
    // shows that case is ignored; "/CDN/plain" lacks the header, and the plain address lacks the
    // label.
    Configure("PictureCdnLabel", "cdn");
    server.Route("/", {200, "application/octet-stream", "blob", {{"X-MS-Blob-Type", "blockblob"}}});
    server.Route("/CDN/plain", {200, "application/octet-stream", "blob"});

    EXPECT_EQ(WaitFor(HttpHelper::FetchPictureAsync(server.Url("/CDN/a"))), "blob");
    EXPECT_THROW(WaitFor(HttpHelper::FetchPictureAsync(server.Url("/CDN/plain"))), DownloadException);
    EXPECT_THROW(WaitFor(HttpHelper::FetchPictureAsync(address)), DownloadException);
}

TEST_F(HttpHelperTest, PostsAndPutsJson)
{
    // Each of the three calls uses up one answer, so a hidden retry would shift the later results.
    server.RouteInTurn("/", {{201, "text/plain", "made"}, {.Status = 304}, {200, "", "half", {}, Delivery::Cut}});

    const HttpResult created = WaitFor(HttpHelper::PostAsync(address, "[\"ä\"]"));
    EXPECT_TRUE(created.IsSuccess);
    // Unlike the JSON download, a POST accepts an answer of any of these types.
    EXPECT_EQ(created.Body, "made");
    const HttpResult unchanged = WaitFor(HttpHelper::PutAsync(address, "{}"));
    // A status that is no success is returned as a result, whereas a broken transfer throws and
    // keeps the status that had already arrived.
    EXPECT_FALSE(unchanged.IsSuccess);
    EXPECT_EQ(unchanged.StatusCode, HttpStatusCode::NotModified);
    const auto cut = FailureOf(HttpHelper::PostAsync(address, "{}"));
    EXPECT_EQ(cut.Message(), Unreachable);
    EXPECT_EQ(cut.StatusCode(), HttpStatusCode::Ok);

    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].Method + requests[0].Body, "POST[\"ä\"]");
    EXPECT_EQ(requests[0].Headers.Get("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(requests[1].Method + requests[1].Body, "PUT{}");
}

TEST_F(HttpHelperTest, SendsACookieOnlyBelowItsPath)
{
    server.Route("/", TestResponse::Json("{}"));
    // The cookie is bound to "/support", so the request below that path carries it and the one to
    // "/thing" does not.
    HttpHelper::SetCookieValue("ticket-7", server.Host(), "/support", "key");

    WaitFor(HttpHelper::GetJsonStringAsync(server.Url("/support/7")));
    WaitFor(HttpHelper::GetJsonStringAsync(address));

    EXPECT_EQ(server.Requests()[0].Headers.Get("cookie"), "ticket-7=key");
    EXPECT_FALSE(server.Requests()[1].Headers.Contains("cookie"));
}

TEST_F(HttpHelperTest, AvailabilityIsTheLastStatusWhateverTheBody)
{
    server.Route("/page", {200, "text/html", "<p>"});

    EXPECT_EQ(WaitFor(HttpHelper::TestEndpointAvailabilityAsync(server.Url("/page"))), HttpStatusCode::Ok);
    // Nothing is routed for this address, so the server's own 404 is the result. Without any
    // response, or with an empty address, the result is empty and nothing is thrown.
    EXPECT_EQ(WaitFor(HttpHelper::TestEndpointAvailabilityAsync(address)), HttpStatusCode::NotFound);
    EXPECT_EQ(WaitFor(HttpHelper::TestEndpointAvailabilityAsync(QUrl("https://127.0.0.1:1/"))), std::nullopt);
    EXPECT_EQ(WaitFor(HttpHelper::TestEndpointAvailabilityAsync(QUrl())), std::nullopt);
}

TEST_F(HttpHelperTest, ReadsAQueryAndReportsABadOne)
{
    // Escapes are decoded but a plus sign stays. A name without a value maps to an empty text, and
    // a part without a name is dropped. "ID=2=3" keeps only "2", the fragment is ignored, and "id"
    // and "ID" are different names.
    EXPECT_EQ(HttpHelper::QueryDictionary(QUrl("https://a/?id=a%20b+c%26d&x&&=1&ID=2=3#y=4")),
              (Properties{{"id", "a b+c&d"}, {"x", ""}, {"ID", "2"}}));
    EXPECT_TRUE(HttpHelper::QueryDictionary(QUrl("https://a/")).IsEmpty());

    EXPECT_THROW(HttpHelper::QueryDictionary(QUrl("/relative?a=1")), InvalidArgument);
    // A repeated name is refused just like a relative address, and each is reported before the
    // exception leaves the helper.
    EXPECT_THROW(HttpHelper::QueryDictionary(QUrl("https://a/?a=1&a=2")), InvalidArgument);
    EXPECT_EQ(telemetry.ErrorCodes(), (QStringList{"HPH001", "HPH001"}));
    EXPECT_EQ(telemetry.LastError("HPH001").Get("Uri"), "https://a/?a=1&a=2");
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
