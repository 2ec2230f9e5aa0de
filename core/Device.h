#pragma once

#include "core/Enums.h"
#include "platform/base/Event.h"
#include "platform/network/Network.h"

#include <QLocale>
#include <QSize>

namespace Orvinel::SolvaneApp::Core {

struct NetworkLimits {
    bool HasLimitedNetwork = false;
    bool HasLimitedCellularNetwork = false;

    bool operator==(const NetworkLimits&) const = default;
};

/// The machine, the user's locales, and what the user's rules allow on the present network.
namespace Device {

// The data layer's start-up fills these.
inline std::function<QSize()> DisplaySizeAction;
inline std::function<bool()> IsCellularConnectionAllowedAction;
inline std::function<bool()> IsMeteredConnectionAllowedAction;

/// The platform's feature level (see `Platform::SystemInfo::Version`), as in "10.0.22000.0".
QString OSVersion();
quint64 OSBuildNumber();
quint64 OSRevisionNumber();

QString OperatingSystem();
QString Manufacturer();
QString Model();

/// 0 by 0 without the hook.
QSize DisplaySize();

/// The cultures of formats and of texts, and their names, as in "fr-FR".
QLocale CurrentLocale();
QLocale UserLocale();
QString CurrentLocaleName();
QString UserLocaleName();

/// The home region, as in "FR".
QString CountryCode();
/// The first of the user's languages that belongs to the home region, as in "fr-FR"; without one, the region's code.
QString ContentLocale();
bool IsInChina();

/// The current locale's patterns, for `QLocale::toString`.
QString LongDatePattern();
QString ShortTimePattern();

std::optional<Platform::InternetConnection> CurrentInternetConnection();
bool HasWwanConnection();
bool HasWlanConnection();
Platform::Connectivity Connectivity();
/// "type|background restricted|roaming|approaching limit|over limit", or "Unknown" when offline.
QString NetworkConnectionCost();
QStringList NetworkNames();
std::optional<int> NetworkSignalBars();

/// True without the hook.
bool IsCellularConnectionAllowed();
bool IsMeteredConnectionAllowed();

/// Whether the connection is metered, or cellular, and the user does not allow that.
bool HasLimitedNetwork();
bool HasLimitedCellularNetwork();
/// Both, from one look at the connection: each look asks NetworkManager on the system bus, and waits for it.
NetworkLimits CurrentNetworkLimits();

/// Whether a request with this constraint may go out now.
bool IsNetworkAvailable(NetworkConstraint constraint);

/// Raised when the pair of limits changes. The network is watched from the first call on.
Event<NetworkLimits>& NetworkStateChanged();
/// Looks at the limits again, as is due after a permission has changed.
void RefreshNetworkState();

} // namespace Device

} // namespace Orvinel::SolvaneApp::Core
