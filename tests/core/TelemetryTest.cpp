/*
 * Checks what Telemetry sends for usage and errors, and what it prints to standard error. Each
 * call can be seen in up to three places: the recorder standing in for the service, the local
 * CustomEventLogged notification, and standard error, each with its own wording. The source given
 * to Initialize influences which failed downloads are reported, so tests that depend on it set it
 * before tracking. The last test installs no recorder and shows what remains without a service.
 */
#include "core/telemetry/Telemetry.h"

#include "core/http/HttpExceptions.h"
#include "core/telemetry/ReportedTexts.h"
#include "platform/storage/XdgFolders.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"

#include <nlohmann/json.hpp>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using Platform::HttpStatusCode;

struct TelemetryTest : testing::Test {
    TelemetryRecorder& telemetry = TelemetryRecorder::Install();
    QStringList localNames;
    // Declared after localNames and so destroyed before it, since the handler appends to that
    // list. The local names differ from the sent ones: an action is "UserAction.Viewer" to the
    // service but "Viewer_Zoom" here.
    Subscription subscription =
        Telemetry::CustomEventLogged.Subscribe([this](const auto& logged) { localNames.append(logged.Name); });
};

// An empty status stands for a download that got no HTTP answer; reports show it as "Empty".
DownloadException DownloadFailure(std::optional<HttpStatusCode> status)
{
    return {HttpException(), QUrl("https://pictures.example/a"), 2, status};
}

TEST_F(TelemetryTest, NamesEachKindOfUsageAndDropsBlankOnes)
{
    // The first four calls leave no trace in either list.
    Telemetry::TrackEvent(" ");
    Telemetry::TrackAction(" ", "");
    Telemetry::TrackPageView(" ");
    Telemetry::TrackHyperlinkClick("");
    Telemetry::TrackEvent("Export", {{"Kind", "Bing"}}, {{"Seconds", 1.5}});
    Telemetry::TrackAction("Viewer", "Zoom");
    // A blank first part alone does not drop an action: this one arrives as "UserAction." and
    // locally as "_Alone".
    Telemetry::TrackAction("", "Alone");
    Telemetry::TrackPageView("About");
    Telemetry::TrackHyperlinkClick("Help");

    EXPECT_EQ(telemetry.EventNames().join(' '), "Export UserAction.Viewer UserAction. PageView HyperlinkClick");
    EXPECT_EQ(localNames.join(' '), "Export Viewer_Zoom _Alone PageView_About HyperlinkClick_Help");
    // Metrics travel as text properties under a "Metric." prefix.
    EXPECT_EQ(telemetry.LastEvent("Export"), (Properties{{"Kind", "Bing"}, {"Metric.Seconds", "1.5"}}));
    EXPECT_EQ(telemetry.LastEvent("UserAction.Viewer"), (Properties{{"Action", "Zoom"}}));
}

TEST_F(TelemetryTest, ErrorReportsCarryTheirContext)
{
    Telemetry::Initialize(TelemetrySource::Application);
    // The first Initialize wins, so the report below still names Application.
    Telemetry::Initialize(TelemetrySource::BackgroundTask, "TooLate");

    Telemetry::TrackException(std::runtime_error("broken"), ExceptionCode::DME001, "Step",
                              {{"Own", "1"}, {"SourceName", "x"}});

    // The comparison is exact: the caller's "Own" is kept, while the "SourceName" it passed does
    // not appear.
    EXPECT_EQ(telemetry.LastError("DME001"),
              (Properties{{"Own", "1"},
                          {"Scope", "Step"},
                          {"Code", "DME001"},
                          {"Source-isPreLaunched", "Application-False"},
                          {"CountryCode", "US"}}));
    EXPECT_EQ(localNames, QStringList{"Exception_DME001"});
}

TEST_F(TelemetryTest, CountsEveryFailedDownloadButReportsOnlyTheSurprising)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network;
    Telemetry::Initialize(TelemetrySource::BackgroundTask, "Sync");

    // In a background task just the NotFound is reported as an error. Forbidden, the redirect and
    // the missing status are counted as events and nothing more.
    Telemetry::TrackException(DownloadFailure(HttpStatusCode::NotFound), ExceptionCode::BPR001);
    Telemetry::TrackException(DownloadFailure(HttpStatusCode::Forbidden), ExceptionCode::BPR002);
    Telemetry::TrackException(DownloadFailure(HttpStatusCode::TemporaryRedirect), ExceptionCode::BPR002);
    Telemetry::TrackException(DownloadFailure({}), ExceptionCode::BPR002);
    EXPECT_EQ(telemetry.LastEvent("Network.US"),
              (Properties{{"Result", "Failure"},
                          {"StatusCode", "Empty"},
                          {"Culture", "en-US"},
                          {"ContentCulture", "en-US"},
                          {"FailedUri", "https://pictures.example/a"}}));
    network.Set(Offline);
    // The same NotFound that was reported online is merely counted while offline.
    Telemetry::TrackException(DownloadFailure(HttpStatusCode::NotFound), ExceptionCode::BPR003);

    EXPECT_EQ(telemetry.ErrorCodes(), QStringList{"BPR001"});
    EXPECT_EQ(telemetry.LastError("BPR001").Get("StatusCode"), "NotFound");
    // Four failures online and one offline. The count takes whole names, so "Network.US" does not
    // add to it.
    EXPECT_EQ(telemetry.EventNames().count("Network"), 5);
    EXPECT_EQ(telemetry.LastEvent("Network"),
              (Properties{{"Result", "Failure"}, {"CountryCode", "US"}, {"SourceName", "Sync"}, {"Failure", "US"}}));
}

TEST_F(TelemetryTest, TheWindowReportsAServerThatNeverAnswered)
{
    Telemetry::Initialize(TelemetrySource::Application);
    // The background task above left this very failure unreported; with Application as the source
    // it becomes an error.
    Telemetry::TrackException(DownloadFailure({}), ExceptionCode::BPR002);

    EXPECT_EQ(telemetry.ErrorCodes(), QStringList{"BPR002"});
    EXPECT_EQ(telemetry.LastEvent("Network").Get("SourceName"), "Application");
}

TEST_F(TelemetryTest, ItsOwnFailuresBecomeReports)
{
    // The metric "A" would be stored as "Metric.A", which the caller's property already occupies.
    // The event is not sent and TLY001 is reported instead.
    Telemetry::TrackEvent("Clash", {{"Metric.A", "1"}}, {{"A", 2}});

    int failuresLeft = 1;
    subscription = Telemetry::CustomEventLogged.Subscribe([&](const auto&) {
        // Throws as long as failures are left. With 1, the page view fails but its report TLY006
        // gets through. With 100, the report about the failure fails as well, and the call must
        // still return without a report or an exception.
        if (failuresLeft-- > 0)
            throw Exception("handler");
    });
    Telemetry::TrackPageView("About");
    failuresLeft = 1;
    Telemetry::TrackException(Exception("first"), ExceptionCode::CAC001);
    failuresLeft = 100;
    Telemetry::TrackHyperlinkClick("Help");

    EXPECT_TRUE(telemetry.Events().empty());
    ASSERT_EQ(telemetry.ErrorCodes(), (QStringList{"TLY001", "TLY006", "CAC001"}));
    // When the handler fails while an exception is being tracked, the report keeps the code CAC001
    // but carries the handler's message and not "first".
    EXPECT_EQ(telemetry.Errors().back().Message, "handler");
}

TEST_F(TelemetryTest, ReportsKeepTheOldWordingThatStandardErrorSpellsRight)
{
    testing::internal::CaptureStderr();
    Telemetry::TrackException(HttpException(), ExceptionCode::DBG002);
    Telemetry::TrackException(Exception("The request is not successfully, twice"), ExceptionCode::DBG002);
    Telemetry::TrackException(Exception("An error occured with the Cloud file provider, see inner exception.",
                                        std::make_exception_ptr(Exception("No such device"))),
                              ExceptionCode::DBG002);
    Telemetry::TrackException(InvalidArgument("picture", Format(ReportedTexts::UnknownPictureType, "Local")),
                              ExceptionCode::DBG002);
    // Just the printed text is reworded, and a fixed wording must match as a whole: the one ending
    // in ", twice" stays as it is. The third line puts the inner exception's message where the old
    // text pointed to it, and the fourth keeps both the "picture: " prefix and the inserted
    // "Local".
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "core-tests: DBG002: The request did not succeed\n"
              "core-tests: DBG002: The request is not successfully, twice\n"
              "core-tests: DBG002: The file is out of reach where it is kept: No such device\n"
              "core-tests: DBG002: picture: Unknown picture type Local!\n");
    EXPECT_EQ(telemetry.Errors().front().Message, "The request is not successfully");
    EXPECT_EQ(telemetry.Errors().back().Message, "picture: Unknow picture type Local!");
}

TEST_F(TelemetryTest, StandardErrorPutsTheJsonLibrarysWordsPlainly)
{
    // Returns the library's own message for the failing read, or an empty text if nothing was
    // thrown, which would then miss the expected output.
    const auto failureOf = [](const auto& read) {
        try {
            read(nlohmann::json::parse(R"({"n": 1})"));
        } catch (const nlohmann::json::exception& error) {
            return QString::fromStdString(error.what());
        }
        return QString();
    };
    testing::internal::CaptureStderr();
    for (const QString& message :
         {failureOf([](const auto& reply) { reply.at("link"); }),
          failureOf([](const auto& reply) { reply.at("n").template get<std::string>(); }),
          failureOf([](const auto&) { static_cast<void>(nlohmann::json::parse("[1,")); }),
          // A parse error quotes the reply, which may read like another of the wordings.
          failureOf([](const auto&) { static_cast<void>(nlohmann::json::parse("\"key 'link' not found")); }),
          failureOf(
              [](const auto&) { static_cast<void>(nlohmann::json::parse("[\"type must be string, but is null")); })})
        Telemetry::TrackException(Exception(message), ExceptionCode::DBG002);
    // The parse errors lie one past the end of the input: "[1," has 3 characters and fails at
    // column 4, the next text has 21 and fails at 22, the last 34 and fails at 35.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "core-tests: DBG002: The reply has no \"link\".\n"
              "core-tests: DBG002: The reply has a number where a text belongs.\n"
              "core-tests: DBG002: The reply is not JSON: it goes wrong at line 1, column 4.\n"
              "core-tests: DBG002: The reply is not JSON: it goes wrong at line 1, column 22.\n"
              "core-tests: DBG002: The reply is not JSON: it goes wrong at line 1, column 35.\n");
    // The recorder still gets the library's message unchanged.
    EXPECT_TRUE(telemetry.Errors().front().Message.startsWith("[json.exception.out_of_range.403]"));
}

TEST(Telemetry, WithoutAServiceErrorsStillReachStandardErrorAndNothingIsStored)
{
    Configure("AnalyticsSecret", "sesame");
    // Holds one example of everything that must not be printed: a line break, the configured
    // value, a GUID, and a URL with credentials and a query. They turn into a space, "***", "***"
    // and a URL with both parts masked.
    const Exception error("one\ntwo sesame 0f8fad5b-d9cb-469f-a165-70867728950e",
                          std::make_exception_ptr(Exception("https://me:pw@host/path?key=1 failed")));

    // The output must be the same in both modes, and the "Key" property is not printed in either.
    for (const auto mode : {PrivacyMode::Disabled, PrivacyMode::Full}) {
        Telemetry::SetPrivacyMode(mode);
        testing::internal::CaptureStderr();
        Telemetry::TrackEvent("Usage");
        Telemetry::TrackException(error, ExceptionCode::DBG002, {{"Key", "private"}});
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "core-tests: DBG002: one two *** ***: https://***@host/path?*** failed\n");
    }
    // With no service to send to, nothing may be left on disk for later.
    EXPECT_TRUE(Platform::XdgFolders::State().Files().empty());
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
