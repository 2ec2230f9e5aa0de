/*
 * Reads the battery and the power profile from services on the system bus, and the uptime from the
 * kernel's clock. Each property costs one blocking call through Read, which turns a failure into
 * an invalid QVariant, so missing services read as no battery and no energy saver.
 */
#include "platform/power/Power.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

#include <ctime>

namespace Orvinel::SolvaneApp::Platform {
namespace {

constexpr int TimeoutMilliseconds = 5000;

QVariant Read(const QString& service, const QString& path, const QString& interface, const QString& property)
{
    auto call = QDBusMessage::createMethodCall(service, path, "org.freedesktop.DBus.Properties", "Get");
    call << interface << property;
    const QDBusReply<QVariant> reply = QDBusConnection::systemBus().call(call, QDBus::Block, TimeoutMilliseconds);
    return reply.isValid() ? reply.value() : QVariant();
}

/// The display device sums up the power supplies.
QVariant ReadDisplayDevice(const QString& property)
{
    return Read("org.freedesktop.UPower", "/org/freedesktop/UPower/devices/DisplayDevice",
                "org.freedesktop.UPower.Device", property);
}

} // namespace

bool Power::HasBattery()
{
    // The device may also stand for an uninterruptible power supply.
    constexpr uint BatteryType = 2;
    return ReadDisplayDevice("IsPresent").toBool() && ReadDisplayDevice("Type").toUInt() == BatteryType;
}

Power::BatteryState Power::Battery()
{
    if (!HasBattery())
        return {};

    enum State : uint { Charging = 1, Discharging = 2, Empty = 3 };
    const uint state = ReadDisplayDevice("State").toUInt();
    // Any other state, including the 0 of a failed read, stays idle.
    BatteryStatus status = BatteryStatus::Idle;
    if (state == Charging)
        status = BatteryStatus::Charging;
    else if (state == Discharging || state == Empty)
        status = BatteryStatus::Discharging;
    // UPower gives the time in seconds, and 79.5 percent rounds to 80.
    return {status, qRound(ReadDisplayDevice("Percentage").toDouble()),
            std::chrono::seconds(ReadDisplayDevice("TimeToEmpty").toLongLong())};
}

bool Power::IsEnergySaverOn()
{
    // The daemon took a new name in version 0.20.
    for (const QString name : {"org.freedesktop.UPower.PowerProfiles", "net.hadess.PowerProfiles"}) {
        // The object path follows from the name: "net.hadess.PowerProfiles" lives at
        // "/net/hadess/PowerProfiles".
        const QVariant profile = Read(name, '/' + QString(name).replace('.', '/'), name, "ActiveProfile");
        // The first name that answers decides, whatever its profile.
        if (profile.isValid())
            return profile.toString() == "power-saver";
    }
    return false;
}

std::chrono::milliseconds Power::Uptime()
{
    using namespace std::chrono;
    timespec time{};
    // On Linux this clock also counts the time spent suspended, which CLOCK_MONOTONIC leaves out.
    clock_gettime(CLOCK_BOOTTIME, &time);
    return duration_cast<milliseconds>(seconds(time.tv_sec) + nanoseconds(time.tv_nsec));
}

} // namespace Orvinel::SolvaneApp::Platform
