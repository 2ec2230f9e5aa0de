/*
 * Checks which logs reach an analytics server, in what form, and what becomes of those it does not
 * accept. A local test server records the posts, and its route sets the status or holds back the
 * answer. Runs that must outlive each other's memory happen in child processes, so whatever a
 * later run still sends was stored between them. Other tests drive telemetry or its channel
 * directly in this process.
 */
#include "core/telemetry/ImmediateTransmitter.h"
#include "core/telemetry/Telemetry.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using Platform::AnalyticsChannel;

/// One background run in a privacy mode, which reports an event of that name and an error.
const ChildRole Reporter("report", [](const QStringList& arguments) {
    // The mode arrives as the number of the enum value and is set before Initialize, so the whole
    // run is under it.
    Telemetry::SetPrivacyMode(static_cast<PrivacyMode>(arguments[0].toInt()));
    Telemetry::Initialize(TelemetrySource::BackgroundTask, "Sync");
    Telemetry::TrackEvent(arguments[1]);
    Telemetry::TrackException(Exception("broken"), ExceptionCode::BTB001);
    WaitFor(Telemetry::FlushAsync());
});

struct AnalyticsTest : testing::Test {
    TestServer server;

    AnalyticsTest()
    {
        Configure("AnalyticsHost", server.Host());
        Configure("AnalyticsSecret", "sesame");
        server.Route("/logs", TestResponse{});
    }

    static QJsonArray LogsOf(const TestRequest& request)
    {
        return QJsonDocument::fromJson(request.Body)["logs"].toArray();
    }

    /// The names of the events and the codes of the errors that have arrived, sorted.
    QStringList Arrived() const
    {
        QStringList names;
        for (const TestRequest& request : server.Requests()) {
            for (const QJsonValue log : LogsOf(request))
                names.append(log["name"].toString(log["properties"]["Code"].toString()));
        }
        names.sort();
        return names;
    }

    // Clears the recorded requests first, so the result covers what this run posted, including
    // logs left over from earlier runs. The error must appear on the error stream in every mode,
    // even when nothing is sent.
    QString RunInMode(int mode, const QString& event)
    {
        server.ClearRequests();
        ChildProcess run(Reporter, {ToText(mode), event});
        EXPECT_EQ(run.WaitForExit(), 0);
        EXPECT_EQ(run.Errors(), "core-tests: BTB001: broken\n");
        return Arrived().join(' ');
    }
};

// Mode 0 sends nothing, mode 1 errors without events, modes 2 and 3 both.
TEST_F(AnalyticsTest, ThePrivacyModeDecidesWhatReachesTheServer)
{
    EXPECT_EQ(RunInMode(0, "Usage"), "");
    EXPECT_EQ(RunInMode(1, "Usage"), "BTB001");
    EXPECT_EQ(RunInMode(2, "Usage"), "BTB001 Usage");
    EXPECT_EQ(RunInMode(3, "Usage"), "BTB001 Usage");
}

TEST_F(AnalyticsTest, AFailedPostGoesOutWithTheNextRunUnlessConsentIsWithdrawn)
{
    server.Route("/logs", {.Status = 503});
    RunInMode(2, "Forgotten");
    // The run in mode 0 also discards what the refused run had stored: "Forgotten" is absent from
    // the next result, where "Kept" shows up because the server records a post even when it
    // answers 503.
    EXPECT_EQ(RunInMode(0, "Usage"), "");
    EXPECT_EQ(RunInMode(2, "Kept"), "BTB001 Kept");
    const QString installId = server.Requests().at(0).Headers.Get("install-id");

    server.Route("/logs", TestResponse{});
    // Two errors arrive, one from the stored run and one from this run. The following run sends
    // its own logs alone, so delivered ones are not stored again.
    EXPECT_EQ(RunInMode(2, "New"), "BTB001 BTB001 Kept New");
    EXPECT_EQ(RunInMode(2, "Last"), "BTB001 Last");
    EXPECT_EQ(server.Requests().at(0).Headers.Get("install-id"), installId);
}

TEST_F(AnalyticsTest, PostsEachLogInTheIngestionFormat)
{
    FakeClock::Install("2026-03-10T14:00:00+02:00");
    Telemetry::SetPrivacyMode(PrivacyMode::Full);
    // No call has started telemetry yet.
    Telemetry::TrackEvent("Early", {{"Text", "\"ü\""}});
    // Flushing after each log puts them into separate requests, which the indexes 0 and 1 below
    // rely on.
    WaitFor(Telemetry::FlushAsync());
    Telemetry::TrackException(Exception("outer", std::make_exception_ptr(std::runtime_error("inner"))),
                              ExceptionCode::CAC001);
    WaitFor(Telemetry::FlushAsync());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].Address, server.Url("/logs?api-version=1.0.0"));
    EXPECT_EQ(requests[0].Headers.Get("app-secret"), "sesame");
    EXPECT_THAT(requests[0].Headers.Get("install-id").toStdString(), testing::MatchesRegex("[-0-9a-f]{36}"));

    const QJsonValue event = LogsOf(requests[0]).at(0);
    EXPECT_EQ(event["type"].toString(), "event");
    // 14:00 at +02:00 is 12:00 in UTC.
    EXPECT_EQ(event["timestamp"].toString(), "2026-03-10T12:00:00.000Z");
    EXPECT_EQ(event["properties"]["Text"].toString(), "\"ü\"");
    EXPECT_EQ(event["device"]["locale"].toString(), "en-US");

    const QJsonValue error = LogsOf(requests[1]).at(0);
    EXPECT_EQ(error["type"].toString(), "handledError");
    EXPECT_TRUE(error["timestamp"].isUndefined());
    EXPECT_NE(error["id"], event["id"]);
    EXPECT_EQ(error["properties"]["Source-isPreLaunched"].toString(), "Unknown-False");
    EXPECT_EQ(error["exception"]["type"].toString(), "Orvinel.SolvaneApp.Exception");
    EXPECT_EQ(error["exception"]["innerExceptions"][0]["message"].toString(), "inner");
}

TEST_F(AnalyticsTest, AFlushEndsAlthoughTheServerNeverAnswers)
{
    server.Route("/logs", {.Sent = Delivery::Held});
    // The timeout of 100 ms is what lets the flush end, since the held route never answers.
    const auto channel = std::make_shared<AnalyticsChannel>(server.Host(), "sesame", 100ms);
    channel->SetEnabled(true);
    ImmediateTransmitter transmitter(channel);

    transmitter.TrackEvent("Stuck", {});
    WaitFor(transmitter.FlushAsync());

    server.Route("/logs", TestResponse{});
    // Mode 1 sends no events of its own, yet the child posts "Stuck": the log that timed out here
    // was stored for any later process.
    EXPECT_TRUE(RunInMode(1, "Usage").contains("Stuck"));
}

TEST_F(AnalyticsTest, TheQueueOfTheWindowKeepsTheNewestLogsAndDropsRefusedOnes)
{
    const auto channel = std::make_shared<AnalyticsChannel>(server.Host(), "sesame");
    channel->SetEnabled(true);
    QueuedTransmitter transmitter(channel);
    const auto send = [&](int status, int first, int last) {
        server.ClearRequests();
        server.Route("/logs", {.Status = status});
        for (int number = first; number <= last; ++number)
            transmitter.TrackEvent(ToText(number), {});
        WaitFor(channel->WaitUntilIdleAsync());
        return Arrived();
    };

    EXPECT_EQ(send(400, 1, 1), QStringList{"1"});
    // The first post carries 1000 alone, and after the 429 nothing more goes out, so the other 400
    // logs wait in the queue.
    EXPECT_EQ(send(429, 1000, 1400), QStringList{"1000"});
    const QStringList kept = send(200, 1401, 1401);
    ASSERT_EQ(kept.size(), AnalyticsChannel::Capacity);
    // The numbers 1102 to 1401 make 300 logs, the capacity; 1000 to 1101 were pushed out as the
    // oldest. All have four digits, so sorting them as text matches their numeric order. The log
    // refused with 400 doesn't come back.
    EXPECT_EQ(kept.first() + ' ' + kept.last(), "1102 1401");
    EXPECT_EQ(send(200, 2000, 2002), (QStringList{"2000", "2001", "2002"}));
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
