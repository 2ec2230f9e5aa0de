/*
 * Runs the update check against a local test server and looks at the request sent, the update read
 * from the reply, and the telemetry left behind. The fixture points WebServiceHost at the server,
 * so a test just sets a route and calls Check. An empty result means there is no update to
 * announce, whatever the reason; the "Status" of the CheckAppUpdates event and the error codes
 * tell the reasons apart.
 */
#include "core/updates/UpdatesHelper.h"

#include "core/Application.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using namespace testing;

constexpr char CheckPath[] = "/api/v1.0/updates/check/solvane";

class UpdateCheck : public Test {
protected:
    UpdateCheck() { Configure("WebServiceHost", m_server.Host()); }

    static auto Check() { return WaitFor(UpdatesHelper::CheckUpdatesAvailabilityAsync()); }

    TestServer m_server;
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
};

TEST_F(UpdateCheck, DescribesTheBuildAndReadsTheReplyBehindARedirection)
{
    // A 307 asks for the same method and body at the new address, so the check has to follow it
    // with its POST.
    m_server.Route(CheckPath, {.Status = 307, .Headers = {{"Location", m_server.Url("/moved").toString()}}});
    // The reply has a null, a field the test expects to do no harm, and no "IsSilent", which must
    // then read as false.
    m_server.Route("/moved",
                   TestResponse::Json(R"({"Build": "1.2.0", "BuildLab": null, "IsMandatory": true, "New": 1})"));

    const auto update = Check();

    ASSERT_TRUE(update);
    EXPECT_EQ(update->Build, "1.2.0");
    EXPECT_TRUE(update->IsMandatory);
    EXPECT_FALSE(update->IsSilent);
    const TestRequest request = m_server.Requests(CheckPath).at(0);
    const QJsonObject sent = QJsonDocument::fromJson(request.Body).object();
    EXPECT_EQ(request.Method, "POST");
    EXPECT_THAT(
        sent.keys(),
        UnorderedElementsAre("Version", "FlightId", "Platform", "Architecture", "System", "OSVersion", "Culture"));
    EXPECT_EQ(sent["Version"].toString(), Application::ShortVersion());
    EXPECT_EQ(sent["Culture"].toString(), "en-US");
    // A key that is absent would be undefined and not null, so this also proves that FlightId is
    // sent explicitly.
    EXPECT_TRUE(sent["FlightId"].isNull());
}

TEST_F(UpdateCheck, StaysSilentWithoutAServiceOrANetwork)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network(Offline);
    EXPECT_FALSE(Check());

    // Puts the network back to its default, so that the second check hinges on the host setting
    // alone.
    network.Set({});
    Configure("WebServiceHost", "");
    EXPECT_FALSE(Check());

    EXPECT_THAT(m_server.Requests(), IsEmpty());
    EXPECT_THAT(m_telemetry.EventNames() + m_telemetry.ErrorCodes(), IsEmpty());
}

// Status is the text expected in the CheckAppUpdates event, Errors the complete list of reported
// codes.
struct ReplyCase {
    const char* Name;
    TestResponse Reply;
    QString Status;
    QStringList Errors;
};

// Replies that say "nothing new" (304, 204, null) end without an error. A server error is UPD006,
// and a body that cannot be read as an update is UPD007, including one nested very deeply, which
// must fail as a parse error and not exhaust the stack. A dropped connection changes the status
// but reports no code.
const ReplyCase ReplyCases[] = {
    {"NotModified", {.Status = 304}, "NotModified", {}},
    {"NoContent", {.Status = 204}, "NoContent", {}},
    {"Null", TestResponse::Json("null"), "Ok", {}},
    {"ServerError", {.Status = 500}, "InternalServerError", {"UPD006"}},
    {"NotJson", TestResponse::Json("<html>"), "Unable to check (error)", {"UPD007"}},
    {"NotARecord", TestResponse::Json("[true]"), "Unable to check (error)", {"UPD007"}},
    {"NestedDeeperThanTheStack",
     TestResponse::Json(R"({"Build": )" + DeeplyNestedJson() + R"(, "IsMandatory": true})"),
     "Unable to check (error)",
     {"UPD007"}},
    {"HungUp", {.Sent = Delivery::Dropped}, "Unable to check (error)", {}},
};

// Takes server and recorder from UpdateCheck and adds one row of the table for each run.
class UpdateCheckReply : public UpdateCheck, public WithParamInterface<ReplyCase> {};

TEST_P(UpdateCheckReply, AnnouncesNothing)
{
    m_server.Route(CheckPath, GetParam().Reply);

    EXPECT_FALSE(Check());

    EXPECT_EQ(m_telemetry.LastEvent("CheckAppUpdates").Get("Status"), GetParam().Status);
    EXPECT_EQ(m_telemetry.ErrorCodes(), GetParam().Errors);
}

INSTANTIATE_TEST_SUITE_P(Replies, UpdateCheckReply, ValuesIn(ReplyCases), RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
