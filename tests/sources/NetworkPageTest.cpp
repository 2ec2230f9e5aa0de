/*
 * Drives the network settings page in a test window and compares what it shows with what
 * NetworkSettings reads back and what telemetry records. The tests give m_network a connection,
 * before or after a TestWindow opens, then click switches and look at the banner. Destroying the
 * window ends the visit, so the inner braces and the temporary windows decide when a rule is
 * reported and when a closed banner may return.
 */
#include "app/infrastructure/Navigation.h"
#include "data/settings/Settings.h"
#include "platform/settings/Database.h"
#include "tests/app/TestWindow.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/TelemetryRecorder.h"

namespace Orvinel::SolvaneApp::Testing {

namespace {

using Data::Settings::NetworkSettings;

class NetworkPage : public testing::Test {
protected:
    // Declared before m_network, so the bus is there when the mock is built and outlives it at
    // teardown.
    const PrivateBus m_bus{QDBusConnection::SystemBus};
    const MockNetwork m_network;
};

TEST_F(NetworkPage, TheBannerFollowsTheConnectionAndTheRules)
{
    const TestWindow window("m_network");
    EXPECT_FALSE(window.Has("Banner"));

    m_network.Set({.metered = true});
    EXPECT_EQ(window.Property("Banner", "title"), "This connection is metered");

    window.Click("DoNotUseMeteredConnection");
    // The first click switches the rule off, so it holds by default.
    EXPECT_FALSE(NetworkSettings().DoNotUseMeteredConnection());
    EXPECT_TRUE(window.Hides("Banner"));

    // Switched on again, since the offline step proves something only if the banner is visible
    // before it.
    window.Click("DoNotUseMeteredConnection");
    EXPECT_TRUE(window.Shows("Banner"));
    m_network.Set(Offline);
    EXPECT_TRUE(window.Hides("Banner"));
}

TEST_F(NetworkPage, TheCellularRuleIsOfferedWithSuchAConnectionAndItsBannerWins)
{
    Configure("HelpUrl", "https://help.example/{0}");
    // This temporary window is gone by the end of the statement, so the window below opens with
    // the modem already present.
    EXPECT_FALSE(TestWindow("m_network").Has("DoNotUseCellularConnection"));

    constexpr uint Modem = 8;
    m_network.SetProperty(MockNetwork::Path + QString("/Devices/eth0"), MockNetwork::Name + QString(".Device"),
                          "DeviceType", Modem);
    // Both flags are set so that either banner could apply; the title tells which one won.
    m_network.Set({.metered = true, .cellular = true});
    const TestWindow window("m_network");
    window.Click("DoNotUseCellularConnection");

    EXPECT_TRUE(NetworkSettings().DoNotUseCellularConnection());
    EXPECT_EQ(window.Property("Banner", "title"), "This is a mobile connection");
    window.SaveScreenshots("network");
}

TEST_F(NetworkPage, AClosedBannerStaysClosedForTheVisit)
{
    m_network.Set({.metered = true});
    {
        const TestWindow window("m_network");
        window.Click("BannerClose");
        // Off and on again, which brings an open banner back in the first test but must not revive
        // a closed one.
        window.Click("DoNotUseMeteredConnection");
        window.Click("DoNotUseMeteredConnection");
        EXPECT_FALSE(window.Has("Banner"));
    }
    EXPECT_TRUE(TestWindow("m_network").Has("Banner"));
}

TEST_F(NetworkPage, ASwitchGoesBackWhenItsRuleCannotBeStored)
{
    const TestWindow window("m_network");
    // Only an insert for this one key fails, and its text must reach the user through the message.
    Platform::Database::Settings().Run(
        "CREATE TRIGGER refuse BEFORE INSERT ON setting WHEN new.key = 'DoNotUseMeteredConnection'"
        " BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    window.Click("DoNotUseMeteredConnection");
    EXPECT_TRUE(window.Text("Message").contains("disk full"));
    EXPECT_TRUE(window.IsChecked("DoNotUseMeteredConnection"));
}

TEST_F(NetworkPage, ShowsTheRulesThatHoldAfterTheRoamingChoiceAndReportsThemWhenLeft)
{
    auto& telemetry = TelemetryRecorder::Install();
    {
        const TestWindow window("m_network");
        window.Click("DoNotUseMeteredConnection");
        window.Click("IsRoamingEnabled");
        EXPECT_FALSE(NetworkSettings().IsRoamingEnabled());
        // Compared with the stored rule, not a fixed value, because switching roaming off may
        // change which value holds.
        EXPECT_EQ(window.IsChecked("DoNotUseMeteredConnection"), NetworkSettings().DoNotUseMeteredConnection());

        window.Click("DoNotUseMeteredConnection");
        // Cleared while the window is still open, so the one event counted below comes from
        // leaving the page.
        telemetry.Clear();
    }
    EXPECT_EQ(telemetry.EventNames().count("SetSettings.Network"), 1);
}

TEST_F(NetworkPage, ARuleChangedElsewhereIsShownFollowedAndReportedWhenLeft)
{
    auto& telemetry = TelemetryRecorder::Install();
    const auto reports = [&] { return telemetry.EventNames().count("SetSettings.Network"); };
    m_network.Set({.metered = true});
    // The first visit stores the defaults, which is a change of its own.
    TestWindow("m_network");
    telemetry.Clear();
    {
        // A visit that refreshes but changes nothing sets the baseline of no reports.
        const TestWindow window("m_network");
        App::Navigation::RefreshCurrentView();
    }
    EXPECT_EQ(reports(), 0);
    {
        const TestWindow window("m_network");
        EXPECT_TRUE(window.Has("Banner"));
        // As the roaming copy of another device brings it.
        Platform::Database::Settings().Run(
            "UPDATE setting SET value = 'false' WHERE key = 'DoNotUseMeteredConnection'");
        App::Navigation::RefreshCurrentView();
        EXPECT_FALSE(window.IsChecked("DoNotUseMeteredConnection"));
        EXPECT_TRUE(window.Hides("Banner"));
    }
    EXPECT_EQ(reports(), 1);
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
