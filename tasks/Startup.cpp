/*
 * Brings a process up in a fixed order and plugs this layer's health checks into the core. The
 * core calls them through assigned function variables.
 */
#include "tasks/Startup.h"

#include "core/telemetry/Telemetry.h"
#include "data/Startup.h"
#include "data/settings/Settings.h"
#include "imaging/Startup.h"
#include "platform/system/ChosenLanguage.h"
#include "tasks/health/HealthActions.h"

namespace Orvinel::SolvaneApp::Tasks {

using namespace Core;

void Startup::Initialize()
{
    static bool isInitialized = false;
    // The flag is set in the same step that reads it, so the hooks are assigned on the first call
    // only.
    if (std::exchange(isInitialized, true))
        return;

    Feedback::PictureUpdateSchedulersDiagnosticDataAction = HealthActions::GetSchedulersDiagnosticData;
    HealthEngine::ValidateBackgroundTasksAction = HealthActions::ValidateBackgroundTasksAsync;
    HealthEngine::ValidateFileSystemAccessAction = HealthActions::ValidateFileSystemAccessAsync;
    HealthEngine::ValidateNetworkConnectionAction = HealthActions::ValidateNetworkConnectionAsync;
    HealthEngine::ValidateBatterySaverAction = HealthActions::ValidateBatterySaver;
}

void Startup::InitializeProcess(TelemetrySource source, const QString& sourceName)
{
    Platform::ChosenLanguage::Apply();

    Data::GeneralSettings& general = Data::Settings::GeneralSettings();
    // Privacy must be settled before the mode is read, and the mode handed over before telemetry
    // starts, or telemetry would begin without the user's choice.
    general.InitializePrivacy();
    Telemetry::SetPrivacyMode(general.PrivacyMode());
    Telemetry::Initialize(source, sourceName);

    Data::Startup::Initialize();
    Imaging::Startup::Initialize();
    Initialize();
}

} // namespace Orvinel::SolvaneApp::Tasks
