/*
 * Checks how Feedback creates tickets, looks them up and adds messages, by reading the JSON that
 * reaches the test web service and the telemetry left behind. The fixture installs the diagnostic
 * hooks first, because the snapshot attached to a ticket or message is built from them. The
 * parameterised part sends one reply to all three operations and compares what counts as received,
 * what is reported and whether the ticket key leaks into a report.
 */
#include "core/support/Feedback.h"

#include "core/Application.h"
#include "core/Device.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"
#include "tests/support/WebService.h"

#include <nlohmann/json.hpp>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using namespace testing;
using Json = nlohmann::ordered_json;

const TicketDraft Draft{"Black screen", "Ada", "ada@example.org", "It stays black."};

// Returns the keys in the order they were sent, which works because Json is ordered_json. The
// default nlohmann type sorts its keys, and the order checks would then prove nothing.
QStringList KeysOf(const Json& object)
{
    QStringList keys;
    for (const auto& member : object.items())
        keys << QString::fromStdString(member.key());
    return keys;
}

class Tickets : public Test {
protected:
    // The hooks are static, so they are set anew for each test. The scheduler hook yields one
    // entry, which appears in the snapshot as "Picture Update Scheduler (Bing)", while the
    // provider hook yields an empty map and adds no section.
    Tickets()
    {
        FakeClock::Install();
        Feedback::PictureUpdateSchedulersDiagnosticDataAction = [] { return DiagnosticData{{"Bing", {{"Due", "5"}}}}; };
        Feedback::PictureProvidersDiagnosticDataAction = []() -> QCoro::Task<DiagnosticData> { co_return {}; };
    }

    std::vector<TestRequest> Requests() { return m_service.Server().Requests(); }
    // Needs at least one recorded request, since back() on an empty vector is undefined.
    Json LastBody() { return Json::parse(Requests().back().Body.toStdString()); }

    WebService m_service;
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
};

TEST_F(Tickets, ANewOneCarriesTheTidiedTextsTheBuildAndTheSnapshot)
{
    // Each text is trimmed and each carriage return becomes a line feed of its own. The "\r\n"
    // before "three" therefore ends up as two line feeds, and the leading "\r" vanishes with the
    // trimming.
    const auto receipt = WaitFor(Feedback::CreateTicketAsync(
        {.Subject = " Grüße ", .AuthorEmail = " ada@example.org\t", .Content = "\rOne\rtwo\r\nthree "}));

    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->Link, m_service.LinkOf(m_service.Tickets().at(0)));
    const Json sent = LastBody();
    const Json& message = sent.at("Message");
    EXPECT_THAT(KeysOf(sent), ElementsAre("Title", "Message"));
    EXPECT_THAT(KeysOf(message),
                ElementsAre("Text", "OEM", "Model", "OS", "OSVersion", "Language", "ApplicationVersion",
                            "ApplicationFullVersion", "Email", "Author", "Attachment"));
    EXPECT_EQ(sent.at("Title"), "Grüße");
    EXPECT_EQ(message.at("Text"), "One\ntwo\n\nthree");
    EXPECT_EQ(message.at("Email"), "ada@example.org");
    // The draft names no author, and the field is sent as null instead of being left out.
    EXPECT_EQ(message.at("Author"), nullptr);
    EXPECT_EQ(message.at("Language"), "en-US");
    EXPECT_EQ(message.at("ApplicationFullVersion"), Application::Version().toStdString());

    const Json& attachment = message.at("Attachment");
    EXPECT_EQ(attachment.at("Name"), "Diagnostic Data");
    EXPECT_THAT(KeysOf(attachment.at("Data")),
                ElementsAre("Health Engine", "Application", "Device", "Picture Update Scheduler (Bing)",
                            "Local Settings State", "Roaming Settings State", "Windows Spotlight DAT",
                            "User Storage State"));
    // An empty section stays in the snapshot as an empty object, neither dropped nor turned into
    // null.
    EXPECT_EQ(attachment.at("Data").at("Roaming Settings State").dump(), "{}");
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_F(Tickets, TheKeyOpensOneToALookupAndToFurtherMessages)
{
    const auto& stored = m_service.AddTicket("Black screen", "Ada");
    // The id exists but the key is random, so the lookup must come back empty.
    EXPECT_FALSE(WaitFor(Feedback::GetTicketAsync(stored.Id, QUuid::createUuid())));

    const auto ticket = WaitFor(Feedback::GetTicketAsync(stored.Id, stored.Key));
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->Title, "Black screen");
    EXPECT_EQ(ticket->Author, "Ada");
    ASSERT_TRUE(WaitFor(Feedback::AddMessageIntoTicketAsync(*ticket, " Still\rblack ")));

    EXPECT_EQ(stored.Messages.size(), 1);
    EXPECT_EQ(Requests().back().Path(), WebService::SupportPath + ('/' + stored.Id.toString(QUuid::WithoutBraces)));
    Json sent = LastBody();
    EXPECT_TRUE(sent.at("Attachment").at("Data").contains("Device"));
    // The snapshot is taken out before the dump because the rest is compared as exact text, which
    // also pins the order of the fields and their nulls.
    sent.erase("Attachment");
    EXPECT_EQ(sent.dump(),
              R"({"Text":"Still\nblack","OEM":null,"Model":null,"OS":null,"OSVersion":null,"Language":null,)"
              R"("ApplicationVersion":null,"ApplicationFullVersion":null,"Email":null,"Author":null})");
}

TEST_F(Tickets, TheRuleOnMeteredConnectionsStopsALookupButNotAMessage)
{
    // The mock network is declared after the bus and is therefore destroyed before it.
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network({.metered = true});
    Device::IsMeteredConnectionAllowedAction = [] { return false; };
    const auto& stored = m_service.AddTicket("Black screen", "Ada");

    EXPECT_FALSE(WaitFor(Feedback::GetTicketAsync(stored.Id, stored.Key)));
    // The rule stops the lookup before anything is sent, so the first recorded request below is
    // the one that creates the ticket.
    EXPECT_THAT(Requests(), IsEmpty());

    EXPECT_TRUE(WaitFor(Feedback::CreateTicketAsync(Draft)));
    EXPECT_EQ(Requests().at(0).Headers.Get("cookie"), "");
}

TEST_F(Tickets, WithoutAServiceNothingIsSentOrReported)
{
    Configure("WebServiceHost", "");

    EXPECT_FALSE(WaitFor(Feedback::CreateTicketAsync(Draft)));
    EXPECT_FALSE(WaitFor(Feedback::AddMessageIntoTicketAsync({}, "More")));
    EXPECT_FALSE(WaitFor(Feedback::GetTicketAsync({}, {})));

    EXPECT_THAT(m_telemetry.EventNames() + m_telemetry.ErrorCodes(), IsEmpty());
}

// One known key serves the lookup and the reply that breaks off inside a link, so the reports can
// be searched for its exact text.
const QUuid Key("5ec2e75e-c2e7-45ec-a2e7-5ec2e75ec2e7");

/// How the service answers a lookup, a new ticket and a further message alike.
struct AnswerCase {
    const char* Name;
    TestResponse Reply;
    /// Whether the ticket or the message counts as taken, since the service answered with a success.
    bool IsReceived;
    QStringList Errors;
};

// The codes stand in the order of the calls in the test: lookup, new ticket, further message.
const QStringList AllThree{"DBG006", "DBG005", "DBG007"};

// A success status alone decides that something was received: the reply cut short with status 200
// counts, although its body cannot be read and is reported. Status 304 does not count. An empty
// 204 or 201 is an error only for the lookup, which needs a body. The Retry-After header must not
// lead to a second POST or PUT.
const AnswerCase AnswerCases[] = {
    {"ServerError", {.Status = 500}, false, AllThree},
    {"Unavailable", {.Status = 503, .Headers = {{"Retry-After", "1"}}}, false, AllThree},
    {"HungUp", {.Sent = Delivery::Dropped}, false, AllThree},
    {"EndsInsideTheLink", TestResponse::Json(R"({"Link": "https://example.org/?key=)" + Key.toByteArray()), true,
     AllThree},
    {"LinkIsNoText", TestResponse::Json(R"({"Link": 7})"), true, AllThree},
    {"NestedDeeperThanTheStack", TestResponse::Json(R"({"Link": )" + DeeplyNestedJson() + R"(, "Title": "x"})"), true,
     AllThree},
    {"CutShort", {200, "application/json", R"({"Link": "https://exa)", {}, Delivery::Cut}, true, AllThree},
    {"Null", TestResponse::Json("null"), true, {}},
    {"NoContent", {.Status = 204}, true, {"DBG006"}},
    {"CreatedWithoutABody", {.Status = 201}, true, {"DBG006"}},
    {"NotModified", {.Status = 304}, false, {"DBG006"}},
};

class TicketAnswer : public Tickets, public WithParamInterface<AnswerCase> {};

TEST_P(TicketAnswer, IsSentOnceAndKeepsTheKeyOutOfReports)
{
    // The route also answers the paths below it, so requests to a ticket's own path get the same
    // reply as those that create one.
    m_service.Server().Route(WebService::SupportPath, GetParam().Reply);
    const QUuid id = QUuid::createUuid();

    // Capturing starts before the first call, so anything written to stderr is searched for the
    // key along with the telemetry.
    internal::CaptureStderr();
    EXPECT_FALSE(WaitFor(Feedback::GetTicketAsync(id, Key)));
    const auto created = WaitFor(Feedback::CreateTicketAsync(Draft));
    const auto added = WaitFor(Feedback::AddMessageIntoTicketAsync({.Id = id}, "More"));
    QString reported = QString::fromStdString(internal::GetCapturedStderr());

    // A second request would make a second ticket, or add the message twice, whatever became of the first.
    const auto sent = [&](const QString& method) {
        return std::ranges::count(Requests(), method, &TestRequest::Method);
    };
    // Only the writing requests are counted, because repeating a lookup would change nothing at
    // the service.
    EXPECT_EQ(sent("POST"), 1);
    EXPECT_EQ(sent("PUT"), 1);
    EXPECT_EQ(created.has_value(), GetParam().IsReceived);
    EXPECT_EQ(added.has_value(), GetParam().IsReceived);
    // None of these replies holds a link that may be shown.
    EXPECT_EQ(created ? created->Link : QUrl(), QUrl());

    EXPECT_EQ(m_telemetry.ErrorCodes(), GetParam().Errors);
    for (const auto& reports : {m_telemetry.Errors(), m_telemetry.Events()}) {
        for (const auto& report : reports) {
            reported += report.Message;
            for (const auto& [name, value] : report.Values)
                reported += value;
        }
    }
    // The form without braces is also part of the form with braces, so one search finds both.
    EXPECT_FALSE(reported.contains(Key.toString(QUuid::WithoutBraces))) << reported.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Replies, TicketAnswer, ValuesIn(AnswerCases), RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
