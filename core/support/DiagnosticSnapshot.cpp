#include "core/support/DiagnosticSnapshot.h"

#include "core/Application.h"
#include "core/health/HealthEngine.h"
#include "core/support/DeviceState.h"
#include "core/support/Feedback.h"
#include "core/support/StoredState.h"
#include "core/telemetry/Telemetry.h"
#include "platform/base/Text.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Core {
namespace {

using namespace Platform;
using Sections = QCoro::Task<DiagnosticSnapshot>;

DiagnosticSnapshot One(const QString& name, const DiagnosticSection& section)
{
    return {{name, section}};
}

DiagnosticSnapshot OnePerEntry(const QString& namePattern, const DiagnosticData& entries)
{
    DiagnosticSnapshot sections;
    for (const auto& [name, values] : entries) {
        DiagnosticSection section;
        for (const auto& [key, value] : values)
            section.Set(key, value);
        sections.Set(Format(namePattern, name), section);
    }
    return sections;
}

Sections HealthDataAsync()
{
    const HealthReport report = co_await HealthEngine::CheckIssuesAsync();
    DiagnosticSection section;
    for (const auto& [rule, state] : report)
        section.Set(ToText(rule), ToText(state));
    co_return One("Health Engine", section);
}

Sections ApplicationInfoAsync()
{
    const bool isFromStore = co_await Application::IsFromStoreAsync();
    const DiagnosticSection section{
        {"Date", Clock::Now().toUTC().toString("yyMMdd-HHmmss'UTC'")},
        {"ShortStoreVersion ", Application::ShortVersion()},
        {"StoreVersion ", Application::Version()},
        {"Build Platform ", Application::BuildPlatform()},
        {"Is Stable ", ToText(Application::IsStable())},
        {"Is From Store ", ToText(isFromStore)},
    };
    co_return One("Application", section);
}

Sections DeviceStateAsync()
{
    co_return One("Device", GetDeviceState());
}

Sections SchedulersDataAsync()
{
    co_return OnePerEntry("Picture Update Scheduler ({0})", Feedback::PictureUpdateSchedulersDiagnosticDataAction());
}

Sections ProvidersDataAsync()
{
    co_return OnePerEntry("Picture Provider ({0})", co_await Feedback::PictureProvidersDiagnosticDataAction());
}

Sections LocalSettingsStateAsync()
{
    co_return One("Local Settings State", GetSettingsSectionState(SettingsSection::Local()));
}

Sections RoamingSettingsStateAsync()
{
    co_return One("Roaming Settings State", GetSettingsSectionState(SettingsSection::Roaming()));
}

Sections WinSpotlightDatStateAsync()
{
    int64_t count = 0;
    if (Feedback::WinSpotlightAlreadyUsedCounterAction)
        count = co_await Feedback::WinSpotlightAlreadyUsedCounterAction();
    co_return One("Windows Spotlight DAT", {{"Items Counter ", ToText(count)}});
}

Sections StorageStateAsync()
{
    co_return One("User Storage State", co_await GetDiskStateAsync());
}

} // namespace

QCoro::Task<DiagnosticSnapshot> TakeDiagnosticSnapshotAsync()
{
    DiagnosticSnapshot snapshot;
    for (const auto build :
         {HealthDataAsync, ApplicationInfoAsync, DeviceStateAsync, SchedulersDataAsync, ProvidersDataAsync,
          LocalSettingsStateAsync, RoamingSettingsStateAsync, WinSpotlightDatStateAsync, StorageStateAsync}) {
        try {
            const DiagnosticSnapshot sections = co_await build();
            for (const auto& [name, section] : sections)
                snapshot.Set(name, section);
        } catch (const std::exception& error) {
            Telemetry::TrackException(error, ExceptionCode::DBG001);
        }
    }
    co_return snapshot;
}

} // namespace Orvinel::SolvaneApp::Core
