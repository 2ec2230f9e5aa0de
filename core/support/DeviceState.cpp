#include "core/support/DeviceState.h"

#include "core/Device.h"
#include "core/Texts.h"
#include "core/notifications/NotificationService.h"
#include "core/telemetry/ReportedTexts.h"
#include "platform/background/AgentAccess.h"
#include "platform/background/TaskRegistrations.h"
#include "platform/launchers/PageLaunchers.h"
#include "platform/power/Power.h"
#include "platform/settings/StoredData.h"
#include "platform/system/ChosenLanguage.h"
#include "platform/system/SystemInfo.h"

#include <QCoreApplication>

namespace Orvinel::SolvaneApp::Core {
namespace {

using namespace Platform;

/// Whether a page can be pinned, under the label that readers of the snapshot search for.
constexpr char PinningLabel[] = "Tile Updater Service State ";

/// A fact of something that may not be there.
template <typename Owner, typename Read>
std::optional<QString> FactOf(const std::optional<Owner>& owner, Read read)
{
    return owner ? std::optional(ToText(std::invoke(read, *owner))) : std::nullopt;
}

/// As in "05:30:00", or "1.05:30:00" with days.
QString DurationText(std::chrono::seconds duration)
{
    const auto days = std::chrono::floor<std::chrono::days>(duration);
    const QString time = QTime(0, 0).addSecs(static_cast<int>((duration - days).count())).toString("HH:mm:ss");
    return days.count() == 0 ? time : Format("{0}.{1}", days.count(), time);
}

QString MemoryUsageLevel(qint64 usage, qint64 limit)
{
    if (usage < limit / 2)
        return "Low";
    return usage < limit / 4 * 3 ? "Medium" : "High";
}

QString RegistrationNames()
{
    QStringList names;
    for (const TaskRegistration& registration : TaskRegistrations::All())
        names << registration.Name;
    return names.join(',');
}

} // namespace

DiagnosticSection GetDeviceState()
{
    const auto profile = Device::CurrentInternetConnection();
    const auto cost = profile ? std::optional(profile->Cost) : std::nullopt;
    const auto signalBars = Device::NetworkSignalBars();
    const Power::BatteryState battery = Power::Battery();
    const qint64 memoryUsage = SystemInfo::ResidentMemory();
    const qint64 memoryLimit = SystemInfo::PhysicalMemory();

    return {
        // Readers of the snapshot still look for these two: Solvane runs on desktops, which draw no navigation bar.
        {"Device Form Factor ", "Desktop"},
        {"Has Software Navigation Bar ", ToText(false)},
        {"Device OEM ", Device::Manufacturer()},
        {"Device Model ", Device::Model()},
        {"Has Shutdown Started ", ToText(QCoreApplication::closingDown())},
        {"Operating System Build ", ToText(Device::OSBuildNumber())},
        {"Operating System Version ", Device::OSVersion()},
        {"Is In China ", ToText(Device::IsInChina())},
        {"Country Code ", Device::CountryCode()},
        {"Resource Culture Key ", Texts::Get("CatalogueLanguage")},
        {"Content Culture ", Device::ContentLocale()},
        {"Operating System Culture ", Device::CurrentLocaleName()},
        {"Operating System UI Culture ", Device::UserLocaleName()},
        {"Operating System Date Pattern ", Device::LongDatePattern()},
        {"Operating System Time Pattern ", Device::ShortTimePattern()},
        {"Application Languages ", TextCatalogue::Language()},
        {"Application Manifest Languages ", TextCatalogue::Languages().join(',')},
        {"Application Primary Language Override ", ChosenLanguage::Get()},
        {"Application Data Version ", ToText(StoredData::Version())},
        // Nothing leaves the machine through the roaming store.
        {"Roaming Storage Quota ", "0"},
        {"Application Memory Usage ", ToText(memoryUsage)},
        {"Application Memory Usage Level ", MemoryUsageLevel(memoryUsage, memoryLimit)},
        {"Application Memory Usage Limit ", ToText(memoryLimit)},
        {"Battery Status ", ToText(battery.Status)},
        {"Battery Energy Saver Status ", Power::IsEnergySaverOn() ? "On" : "Off"},
        {"Battery Power Supply Status ", battery.Status == BatteryStatus::Discharging ? "NotPresent" : "Adequate"},
        {"Battery Remaining Charge Percent ", ToText(battery.ChargePercent)},
        {"Battery Remaining Discharge Time ", DurationText(battery.TimeToEmpty)},
        {"Network Connectivity Level ", ToText(Device::Connectivity())},
        {"Network Cost Roaming ", FactOf(cost, &ConnectionCost::Roaming)},
        {"Network Cost Bkg Usage Restricted ", FactOf(cost, &ConnectionCost::BackgroundDataUsageRestricted)},
        {"Network Cost Type ", FactOf(cost, &ConnectionCost::Type)},
        {"Network Cost Over Data Limit ", FactOf(cost, &ConnectionCost::OverDataLimit)},
        {"Network Cost Approaching Data Limit ", FactOf(cost, &ConnectionCost::ApproachingDataLimit)},
        {"Network Names ", Device::NetworkNames().join(',')},
        {"Network Signal Bars ", signalBars ? ToText(*signalBars) : QString()},
        {"Is Network Available ", ToText(Device::IsNetworkAvailable(NetworkConstraint::Default))},
        {"Is Limited Connection ", ToText(Device::HasLimitedNetwork())},
        {"Is Limited Cellular Connection ", ToText(Device::HasLimitedCellularNetwork())},
        {"Has WWAN Connection ", ToText(Device::HasWwanConnection())},
        {"Has WLAN Connection ", ToText(Device::HasWlanConnection())},
        // The agent always has this trigger.
        {"Toast Notification Trigger State ", ToText(true)},
        {"Toast Notification Service State ", ToText(NotificationService::AreNotificationsEnabled())},
        {PinningLabel, ToText(PageLaunchers::CanPin())},
        {"Background Execution Access Status ", AgentAccess::IsGranted() ? "Allowed" : "Denied"},
        {ReportedTexts::RegisteredTasksLabel, RegistrationNames()},
    };
}

} // namespace Orvinel::SolvaneApp::Core
