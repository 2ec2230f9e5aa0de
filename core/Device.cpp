/*
 * Answers questions about the machine and locales by passing them on to the platform layer, and
 * judges the network by the user's rules. Each network question takes a fresh connection profile,
 * and the limits combine that profile with the permission hooks. A status change or a direct call
 * leads to RefreshNetworkState, which compares the new limits with the pair last raised and tells
 * subscribers only of a difference.
 */
#include "core/Device.h"

#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/system/Locales.h"
#include "platform/system/SystemInfo.h"

namespace Orvinel::SolvaneApp::Core::Device {

using namespace Platform;

QString OSVersion()
{
    const QVersionNumber version = SystemInfo::Version();
    // A segment that the version lacks reads as 0, so 10.0.22000 still gives four parts,
    // "10.0.22000.0".
    return Format("{0}.{1}.{2}.{3}", version.majorVersion(), version.minorVersion(), OSBuildNumber(),
                  OSRevisionNumber());
}

quint64 OSBuildNumber()
{
    return SystemInfo::Version().segmentAt(2);
}

quint64 OSRevisionNumber()
{
    return SystemInfo::Version().segmentAt(3);
}

QString OperatingSystem()
{
    return SystemInfo::OperatingSystem();
}

QString Manufacturer()
{
    return SystemInfo::Manufacturer();
}

QString Model()
{
    return SystemInfo::Model();
}

QSize DisplaySize()
{
    // The hook is tested first because calling an empty std::function throws.
    return DisplaySizeAction ? DisplaySizeAction() : QSize(0, 0);
}

QLocale CurrentLocale()
{
    return Locales::FormattingLocale();
}

QLocale UserLocale()
{
    // Needs at least one language in the list, since constFirst has no answer for an empty one.
    return QLocale(Locales::Languages().constFirst());
}

QString CurrentLocaleName()
{
    return Locales::TagOf(CurrentLocale());
}

QString UserLocaleName()
{
    return Locales::TagOf(UserLocale());
}

QString CountryCode()
{
    return Locales::HomeRegion();
}

QString ContentLocale()
{
    QString region = CountryCode();
    for (const QString& tag : Locales::Languages()) {
        // The region is taken as the last part of the tag, so a script in between does no harm:
        // "zh-Hans-CN" gives "CN". With region "FR" and the languages "en-US", "fr-FR", the first
        // is passed over and "fr-FR" is returned.
        if (EqualsIgnoringCase(tag.section('-', -1), region))
            return tag;
    }
    return region;
}

bool IsInChina()
{
    // Either sign is enough: a home region of "US" with formats of China still gives true.
    return CountryCode() == "CN" || CurrentLocale().territory() == QLocale::China;
}

QString LongDatePattern()
{
    return CurrentLocale().dateFormat(QLocale::LongFormat);
}

QString ShortTimePattern()
{
    return CurrentLocale().timeFormat(QLocale::ShortFormat);
}

// The network.

namespace {

using Platform::InternetConnection;
using Platform::Metering;
using Level = Platform::Connectivity;

Event<NetworkLimits> networkStateChanged;
// Empty until the first look that finds a connection, so that look raises the event even when
// neither limit applies.
std::optional<NetworkLimits> lastRaised;

bool IsLimitedByCost(const InternetConnection& profile)
{
    const Platform::ConnectionCost& cost = profile.Cost;
    // Roaming or an exceeded data limit counts as metered whatever the cost type is. Merely
    // approaching the limit does not.
    return profile.Level != Level::None && !IsMeteredConnectionAllowed()
        && (cost.Roaming || cost.OverDataLimit || cost.Type == Metering::Fixed || cost.Type == Metering::Variable);
}

bool IsLimitedCellular(const InternetConnection& profile)
{
    return profile.Level != Level::None && !IsCellularConnectionAllowed() && profile.IsWwan;
}

NetworkLimits LimitsOf(const InternetConnection& profile)
{
    // The order must match the fields of NetworkLimits: both are bool, so a swap would compile
    // unnoticed.
    return {IsLimitedByCost(profile), IsLimitedCellular(profile)};
}

void OnNetworkStatusChanged()
{
    // An exception must not travel through the event loop.
    try {
        RefreshNetworkState();
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
}

} // namespace

std::optional<InternetConnection> CurrentInternetConnection()
{
    return Platform::Network::InternetProfile();
}

bool HasWwanConnection()
{
    return Platform::Network::HasWwanDevice();
}

bool HasWlanConnection()
{
    return Platform::Network::HasWlanDevice();
}

Level Connectivity()
{
    const auto profile = CurrentInternetConnection();
    return profile ? profile->Level : Level::None;
}

QString NetworkConnectionCost()
{
    const auto profile = CurrentInternetConnection();
    if (!profile)
        return "Unknown";
    const Platform::ConnectionCost& cost = profile->Cost;
    return Format("{0}|{1}|{2}|{3}|{4}", cost.Type, cost.BackgroundDataUsageRestricted, cost.Roaming,
                  cost.ApproachingDataLimit, cost.OverDataLimit);
}

QStringList NetworkNames()
{
    const auto profile = CurrentInternetConnection();
    return profile ? profile->Names : QStringList();
}

std::optional<int> NetworkSignalBars()
{
    const auto profile = CurrentInternetConnection();
    // Empty when offline as well as when the connection reports no bars.
    return profile ? profile->SignalBars : std::nullopt;
}

bool IsCellularConnectionAllowed()
{
    return !IsCellularConnectionAllowedAction || IsCellularConnectionAllowedAction();
}

bool IsMeteredConnectionAllowed()
{
    return !IsMeteredConnectionAllowedAction || IsMeteredConnectionAllowedAction();
}

bool HasLimitedNetwork()
{
    return CurrentNetworkLimits().HasLimitedNetwork;
}

bool HasLimitedCellularNetwork()
{
    return CurrentNetworkLimits().HasLimitedCellularNetwork;
}

NetworkLimits CurrentNetworkLimits()
{
    const auto profile = CurrentInternetConnection();
    // Offline gives false for both limits, so "not limited" does not mean that a request can go
    // out; IsNetworkAvailable tells that.
    return profile ? LimitsOf(*profile) : NetworkLimits{};
}

bool IsNetworkAvailable(NetworkConstraint constraint)
{
    const auto profile = CurrentInternetConnection();
    if (!profile)
        return false;
    switch (constraint) {
    case NetworkConstraint::Internet:
        return profile->Level == Level::InternetAccess;
    case NetworkConstraint::NetworkAvailability:
        return profile->Level != Level::None;
    case NetworkConstraint::InternetWithUserConstraint:
    case NetworkConstraint::Default:
        return profile->Level != Level::None && !IsLimitedCellular(*profile) && !IsLimitedByCost(*profile);
    case NetworkConstraint::None:
        // Any profile will do here, even one whose level is None.
        break;
    }
    return true;
}

Event<NetworkLimits>& NetworkStateChanged()
{
    // Never destroyed: by the time that statics are, the bus is gone.
    [[maybe_unused]] static const auto* const watch =
        new Subscription(Platform::Network::WatchStatus(OnNetworkStatusChanged));
    return networkStateChanged;
}

void RefreshNetworkState()
{
    const auto profile = CurrentInternetConnection();
    // Going offline raises nothing and keeps the last pair, so a connection that returns with the
    // same limits stays silent too.
    if (!profile)
        return;
    // The hooks may come back here, so the last pair is looked at only after them.
    const NetworkLimits limits = LimitsOf(*profile);
    // The new pair is stored before the event is raised, so a subscriber that calls
    // RefreshNetworkState again finds it in place and does not raise the same limits endlessly.
    if (std::exchange(lastRaised, limits) != limits)
        networkStateChanged.Raise(limits);
}

} // namespace Orvinel::SolvaneApp::Core::Device
