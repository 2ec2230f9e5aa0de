/*
 * Asks for the battery and the energy saver on a private system bus, first with no service there,
 * where the answer is false, and then with a mock whose properties the test changes.
 */
#include "platform/power/Power.h"

#include "tests/support/PrivateBus.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;

TEST(Power, OnlyTheMachinesOwnBatteryCounts)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    EXPECT_FALSE(Power::HasBattery());

    const MockService upower(QDBusConnection::SystemBus, "org.freedesktop.UPower", {"--template", "upower"});
    constexpr uint Battery = 2;
    constexpr uint UninterruptibleSupply = 3;
    // Both conditions must hold: a battery that is absent and a supply that is present fail one
    // each, and just {2, true} gives true.
    const std::tuple<uint, bool, bool> cases[] = {
        {Battery, false, false}, {UninterruptibleSupply, true, false}, {Battery, true, true}};
    for (const auto& [type, isPresent, expected] : cases) {
        const QString path = "/org/freedesktop/UPower/devices/DisplayDevice";
        upower.SetProperty(path, "org.freedesktop.UPower.Device", "Type", type);
        upower.SetProperty(path, "org.freedesktop.UPower.Device", "IsPresent", isPresent);
        // One mock serves the cases in turn, so the answer must follow the current properties and
        // not the first ones read.
        EXPECT_EQ(Power::HasBattery(), expected) << type << ' ' << isPresent;
    }
}

TEST(Power, TheEnergySaverIsThePowerSaverProfile)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    EXPECT_FALSE(Power::IsEnergySaverOn());

    const QString name = "net.hadess.PowerProfiles";
    const MockService profiles(QDBusConnection::SystemBus, name, {"--template", "power_profiles_daemon"});
    EXPECT_FALSE(Power::IsEnergySaverOn());
    profiles.SetProperty("/net/hadess/PowerProfiles", name, "ActiveProfile", "power-saver");
    EXPECT_TRUE(Power::IsEnergySaverOn());
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
