/*
 * Loads the dynamic settings from a test web service and checks the donation switch, the reported
 * statuses and the error codes. The service or the network is set up before Load runs, and the
 * outcome is then read from the telemetry recorder, since Load returns nothing. The parameterised
 * part calls Load repeatedly to tell answers that settle the matter from answers that are asked
 * for again.
 */
#include "core/DynamicSettings.h"

#include "tests/support/MockNetwork.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"
#include "tests/support/WebService.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using namespace testing;

class RemoteSettings : public Test {
protected:
    static void Load() { WaitFor(DynamicSettings::EnsureInitializeAsync()); }

    // Filters by event name, so other events a load may record do not count, and keeps the
    // recorded order.
    QStringList Statuses() const
    {
        QStringList statuses;
        for (const auto& event : m_telemetry.Events()) {
            if (event.Name == "GetDynamicSettings")
                statuses << event.Values.Get("Status");
        }
        return statuses;
    }

    WebService m_service;
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
};

TEST_F(RemoteSettings, AServiceThatIsNotSetUpIsNoFailure)
{
    Configure("WebServiceHost", "");

    Load();

    EXPECT_THAT(m_telemetry.EventNames() + m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_F(RemoteSettings, AMissingNetworkIsNotedButStopsNothing)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network(Offline);

    Load();

    // Both statuses come from a single Load: the offline state is reported, yet the request is
    // still sent and answered.
    EXPECT_THAT(Statuses(), ElementsAre("No network available", "Ok"));
}

TEST_F(RemoteSettings, ASilentServiceIsAskedAgainLater)
{
    // The held answer makes the first Load time out. The real settings are put in place only
    // afterwards, so the second status can come only from a new request.
    m_service.Server().Route(WebService::SettingsPath, {.Sent = Delivery::Held});
    Load();
    m_service.SetSettings(R"({"D87M9": true})");
    Load();

    EXPECT_THAT(Statuses(), ElementsAre("Unable to get dynamic settings (timeout)", "Ok"));
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
    EXPECT_TRUE(DynamicSettings::IsDonationFromStoreEnabled());
}

struct ReplyCase {
    const char* Name;
    TestResponse Reply;
    bool IsEnabled;
    /// What one attempt reports.
    QStringList Statuses;
    QStringList Errors;
    // How many Load calls report something before the answer is final. With 6, calls one to six
    // report and the seventh is silent.
    int Attempts = 1;
};

const QString Failed = "Unable to get dynamic settings (error)";

// Only a JSON true turns the switch on: the text "true" and the number 1 leave it off, though the
// load still counts as Ok.
const ReplyCase ReplyCases[] = {
    {"True", TestResponse::Json(R"({"Other": [], "D87M9": true})"), true, {"Ok"}},
    {"False", TestResponse::Json(R"({"D87M9": false})"), false, {"Ok"}},
    {"Text", TestResponse::Json(R"({"D87M9": "true"})"), false, {"Ok"}},
    {"Number", TestResponse::Json(R"({"D87M9": 1})"), false, {"Ok"}},
    {"Missing", TestResponse::Json("{}"), false, {"Ok"}},
    {"NestedDeeperThanTheStack",
     TestResponse::Json(R"({"D87M9": )" + DeeplyNestedJson() + R"(, "Other": 1})"),
     false,
     {"Ok"}},
    {"NoContent", {.Status = 204}, false, {"NoContent"}},
    {"NotFound", {.Status = 404}, false, {"NotFound"}, {"DYS001"}},
    {"NotAnObject", TestResponse::Json("[true]"), false, {"Ok", Failed}, {"DYS002"}, 6},
    {"HungUp", {.Sent = Delivery::Dropped}, false, {Failed}, {}, 6},
};

class RemoteSettingsReply : public RemoteSettings, public WithParamInterface<ReplyCase> {};

TEST_P(RemoteSettingsReply, DecidesTheSwitchAndWhetherToAskAgain)
{
    const ReplyCase& row = GetParam();
    m_service.Server().Route(WebService::SettingsPath, row.Reply);

    // Seven calls are one more than the largest Attempts value, so even those rows must show that
    // the asking stops.
    for (int call = 1; call <= 7; ++call) {
        m_telemetry.Clear();
        Load();
        EXPECT_EQ(Statuses(), call <= row.Attempts ? row.Statuses : QStringList()) << call;
        EXPECT_EQ(m_telemetry.ErrorCodes(), call <= row.Attempts ? row.Errors : QStringList()) << call;
    }
    EXPECT_EQ(DynamicSettings::IsDonationFromStoreEnabled(), row.IsEnabled);
}

INSTANTIATE_TEST_SUITE_P(Replies, RemoteSettingsReply, ValuesIn(ReplyCases), RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
