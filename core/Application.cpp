#include "core/Application.h"

#include "platform/base/Text.h"
#include "platform/settings/SettingsStore.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/Package.h"

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

QString Application::BuildPlatform()
{
    return Package::Architecture();
}

QString Application::ShortVersion()
{
    const QVersionNumber version = Package::Version();
    return Format("{0}.{1}.{2}", version.majorVersion(), version.minorVersion(), version.microVersion());
}

QString Application::Version()
{
    return Format("{0}.{1}", ShortVersion(), Package::Version().segmentAt(3));
}

QString Application::ReleaseChannel()
{
    try {
        const SettingsSection local = SettingsSection::Local();
        const auto audience = local.Section("GeneralSettings").Get("Audience").TryAs<QString>();
        if (audience && !IsBlank(*audience))
            return *audience;
        return local.Section("WindowsFlightInfo").Get("FlightID").ToString().trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

bool Application::IsStable()
{
    return ReleaseChannel().trimmed().remove("stable", Qt::CaseInsensitive).isEmpty();
}

QCoro::Task<bool> Application::IsFromStoreAsync()
{
    try {
        co_return XdgFolders::Local().FolderNamed("_WinStoreSDK_Receipt_Cache").Exists();
    } catch (const std::exception&) {
        co_return false;
    }
}

} // namespace Orvinel::SolvaneApp::Core
