/*
 * Checks what the device reports about its network, its locale and its system version. Network
 * tests start a private system bus, put mock services on it and change their properties, then read
 * the result through Device. The permission hooks are shared static state, so a test sets them
 * before it reads anything that depends on them. Locale and version tests steer the code through
 * environment variables instead.
 */
#include "core/Device.h"

#include "platform/system/SystemInfo.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/Testing.h"

#include <QDBusObjectPath>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using Level = Platform::Connectivity;

/// A letter for each constraint that is met: Internet, with User constraint, Availability, Default, None.
QString MetConstraints()
{
    // Each position is cast to a NetworkConstraint, so the letters must stay in the order of the
    // enum. "I-A-N" means that the second and fourth constraints are not met.
    QString letters = "IUADN";
    for (int index = 0; index < letters.size(); ++index) {
        if (!Device::IsNetworkAvailable(static_cast<NetworkConstraint>(index)))
            letters[index] = '-';
    }
    return letters;
}

void Allow(bool metered, bool cellular)
{
    Device::IsMeteredConnectionAllowedAction = [=] { return metered; };
    Device::IsCellularConnectionAllowedAction = [=] { return cellular; };
}

QVariant PathValue(const QString& path)
{
    return QVariant::fromValue(QDBusObjectPath(path));
}

TEST(Device, WithoutASystemBusTheInternetIsThereAndFree)
{
    // This test doesn't use the fixture below, so it starts no bus. Even with both permissions
    // refused, the connection counts as free.
    Allow(false, false);

    EXPECT_EQ(MetConstraints(), "IUADN");
    EXPECT_EQ(Device::NetworkConnectionCost(), "Unrestricted|False|False|False|False");
    EXPECT_FALSE(Device::HasWlanConnection());
}

// The bus is a member, so it is there before a test body creates its mocks and goes away after
// they do.
struct DeviceNetworkTest : testing::Test {
    PrivateBus bus{QDBusConnection::SystemBus};
    const QString manager = MockNetwork::Name;
};

TEST_F(DeviceNetworkTest, ConstraintsFollowTheConnectionAndTheUsersRules)
{
    // The forbidden rows allow the other kind of connection, which shows that each rule acts on
    // its own. A refusal fails the user and default constraints together, while a connection short
    // of the Internet fails just the first letter.
    const struct {
        const char* Name;
        NetworkState State;
        bool AllowsMetered;
        bool AllowsCellular;
        const char* Met;
    } rows[] = {
        {"Free", {}, false, false, "IUADN"},
        {"Offline", Offline, true, true, "-----"},
        {"Local", {Level::LocalAccess}, false, false, "-UADN"},
        {"Portal", {Level::ConstrainedInternetAccess}, false, false, "-UADN"},
        {"MeteredForbidden", {.metered = true}, false, true, "I-A-N"},
        {"MeteredAllowed", {.metered = true}, true, false, "IUADN"},
        {"CellularForbidden", {.cellular = true}, true, false, "I-A-N"},
        {"CellularAllowed", {.cellular = true}, false, true, "IUADN"},
    };
    const MockNetwork network({.metered = true, .cellular = true});
    // Has to come before the loop, which installs the hooks; without them even a metered cellular
    // connection meets every constraint.
    EXPECT_EQ(MetConstraints(), "IUADN") << "without the hooks";

    for (const auto& row : rows) {
        network.Set(row.State);
        Allow(row.AllowsMetered, row.AllowsCellular);
        EXPECT_EQ(MetConstraints(), row.Met) << row.Name;
        EXPECT_EQ(Device::Connectivity(), row.State.level) << row.Name;
    }
}

TEST_F(DeviceNetworkTest, ALinkThatNetworkManagerLeavesAloneCountsWhenItHasAGateway)
{
    const MockNetwork network(Offline);
    const QString device = "/org/freedesktop/NetworkManager/Devices/eth0";
    network.AddObject("/ip", manager + ".IP4Config", {{"Gateway", ""}});
    // State 10 is NetworkManager's value for a device it does not manage. With an empty gateway
    // the cost stays "Unknown"; the gateway set below is enough to meet all constraints, although
    // the manager itself still says offline.
    network.SetProperty(device, manager + ".Device", "State", 10U);
    network.SetProperty(device, manager + ".Device", "Ip4Config", PathValue("/ip"));
    EXPECT_EQ(Device::NetworkConnectionCost(), "Unknown");

    network.SetProperty("/ip", manager + ".IP4Config", "Gateway", "192.0.2.1");
    EXPECT_EQ(MetConstraints(), "IUADN");
}

TEST_F(DeviceNetworkTest, DescribesWirelessAndRoamingConnections)
{
    const MockNetwork network;
    network.Call(MockNetwork::Path, MockService::MockInterface, "AddWiFiDevice", {"wlan0", "wlan0", 100});
    network.AddObject("/point", manager + ".AccessPoint", {{"Strength", QVariant::fromValue(uchar{70})}});
    network.AddObject("/modem", manager + ".Device", {{"Udi", "/sim"}});
    // The connection refers to both an access point and a modem, so changing PrimaryConnectionType
    // is enough to turn it from wireless into cellular.
    network.AddObject("/cafe", manager + ".Connection.Active",
                      {{"Id", "Cafe"},
                       {"SpecificObject", PathValue("/point")},
                       {"Devices", QVariant::fromValue(QList{QDBusObjectPath("/modem")})}});
    network.SetProperty(MockNetwork::Path, manager, "PrimaryConnection", PathValue("/cafe"));
    network.SetProperty(MockNetwork::Path, manager, "PrimaryConnectionType", "802-11-wireless");

    EXPECT_EQ(Device::NetworkNames(), QStringList{"Cafe"});
    EXPECT_EQ(Device::NetworkSignalBars(), 4);
    EXPECT_TRUE(Device::HasWlanConnection());
    EXPECT_FALSE(Device::HasWwanConnection());

    const QString name = "org.freedesktop.ModemManager1";
    // The modem is found through the device's Udi, so the object path "/sim" must be the same in
    // both mocks.
    const MockService modem(QDBusConnection::SystemBus, name, {name, "/sim", name + ".Modem.Modem3gpp"});
    modem.SetProperty("/sim", name + ".Modem.Modem3gpp", "RegistrationState", 5U);
    network.SetProperty(MockNetwork::Path, manager, "PrimaryConnectionType", "gsm");
    Allow(false, true);
    // The third field is roaming. It makes the connection fall under the metered rule although its
    // type reads "Unrestricted"; a cellular connection that doesn't roam passes with the same
    // permissions in the table above.
    EXPECT_EQ(Device::NetworkConnectionCost(), "Unrestricted|False|True|False|False");
    EXPECT_TRUE(Device::HasLimitedNetwork());
    EXPECT_EQ(Device::CurrentNetworkLimits(), (NetworkLimits{.HasLimitedNetwork = true}));
    Allow(true, false);
    EXPECT_EQ(Device::CurrentNetworkLimits(), (NetworkLimits{.HasLimitedCellularNetwork = true}));
}

TEST_F(DeviceNetworkTest, AnnouncesChangedLimitsOnly)
{
    using Limits = NetworkLimits;
    const MockNetwork network({.metered = true});
    std::vector<Limits> raised;
    const auto subscription =
        Device::NetworkStateChanged().Subscribe([&](const Limits& limits) { raised.push_back(limits); });

    // The first read of a permission stores its default, which refreshes from inside the refresh.
    Device::IsMeteredConnectionAllowedAction = [isFirst = true]() mutable {
        // The flag is cleared before the nested refresh, so the hook that this refresh calls
        // returns at once instead of recursing without end.
        if (std::exchange(isFirst, false))
            Device::RefreshNetworkState();
        return true;
    };
    Device::RefreshNetworkState();
    Allow(false, false);
    Device::RefreshNetworkState();
    network.Set(Offline);
    Device::RefreshNetworkState();
    network.Set({.cellular = true});

    ASSERT_TRUE(Eventually([&] { return raised.size() >= 3; }));
    // The nested refresh adds no second {false, false}, and going offline adds no entry. The last
    // entry comes without an explicit refresh, from the network's own signal, which is why the
    // test waits for it.
    EXPECT_EQ(raised, (std::vector<Limits>{{false, false}, {true, false}, {false, true}}));
}

TEST_F(DeviceNetworkTest, WatchingSurvivesAServiceThatComesLateAndRestarts)
{
    Level heard = Level::None;
    // The watch begins before any service exists. In each round the mock appears, changes and
    // leaves the bus at the end of its block, and the three levels awaited differ from one to the
    // next, so no wait can pass on an old value.
    const auto watch = Platform::Network::WatchStatus([&] { heard = Device::Connectivity(); });

    for (int start = 0; start < 2; ++start) {
        {
            const MockNetwork network({Level::LocalAccess});
            ASSERT_TRUE(Eventually([&] { return heard == Level::LocalAccess; }));
            network.Set(Offline);
            ASSERT_TRUE(Eventually([&] { return heard == Level::None; }));
        }
        ASSERT_TRUE(Eventually([&] { return heard == Level::InternetAccess; }));
    }
}

TEST(Device, LocalesComeFromTheEnvironment)
{
    const struct {
        const char* Language;
        const char* Formats;
        const char* Address;
        /// Locale, locale of texts, country, content locale, whether in China.
        const char* Facts;
    } rows[] = {
        {"", "C.UTF-8", "", "en-US en-US US en-US False"},
        {"en_US:fr_FR", "fr_FR.UTF-8@euro", "", "fr-FR en-US FR fr-FR False"},
        {"", "en_GB", "de_DE.UTF-8", "en-GB en-US DE DE False"},
        {"de", "de_DE", "", "de-DE de-DE DE de False"},
        {"", "en_US", "zh_CN", "en-US en-US CN CN True"},
        {"zh_CN", "zh_CN", "en_US", "zh-CN zh-CN US en-US True"},
        {"::?", "xx_YY", "POSIX", "en-US en-US US en-US False"},
    };
    for (const auto& row : rows) {
        // All three variables are set for every row, so none carries over from the row before.
        qputenv("LANGUAGE", row.Language);
        qputenv("LC_TIME", row.Formats);
        qputenv("LC_ADDRESS", row.Address);
        EXPECT_EQ(Format("{0} {1} {2} {3} {4}", Device::CurrentLocaleName(), Device::UserLocaleName(),
                         Device::CountryCode(), Device::ContentLocale(), Device::IsInChina()),
                  row.Facts);
    }
}

TEST(Device, TimesAreWrittenAsInTheUsersRegion)
{
    qputenv("LC_TIME", "en_GB");
    EXPECT_EQ(Device::ShortTimePattern(), "HH:mm");
}

TEST(Device, IsTheNewestSystemUnlessAnOlderOneIsNamed)
{
    EXPECT_EQ(Device::OSVersion(), "10.0.22621.0");

    // Set after a first read on purpose: the version must not be remembered from the earlier call.
    qputenv(Platform::SystemInfo::VersionVariable, "10.0.18362.7");
    EXPECT_EQ(Device::OSVersion(), "10.0.18362.7");
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
