/*
 * Reads facts about the installed program from its package, the local settings and the local
 * folder, keeping no copy of them between calls. ReleaseChannel and IsFromStoreAsync turn an
 * exception into an empty or false answer, and IsStable builds on the former.
 */
#include "core/Application.h"

#include "platform/base/Text.h"
#include "platform/settings/SettingsSection.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/Package.h"

namespace Orvinel::SolvaneApp::Core {

using namespace Platform;

namespace {

// Where older versions kept the ring that the installation was offered, under their own names.
constexpr char OldChannelContainer[] = "WindowsFlightInfo";
constexpr char OldChannelKey[] = "FlightID";

/// A store that sells leaves its receipts in this folder of the local folder.
constexpr char StoreReceiptsFolder[] = "_WinStoreSDK_Receipt_Cache";

} // namespace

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
        const auto audience = local.Section("GeneralSettings").Get(AudienceKey).TryAs<QString>();
        // A missing or blank audience falls through to the old container, so an installation that
        // stored only the old value still reports its ring.
        if (audience && !IsBlank(*audience))
            return *audience;
        return local.Section(OldChannelContainer).Get(OldChannelKey).ToString().trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

bool Application::IsStable()
{
    // An empty channel counts as stable, and so does one that could not be read. "Stable" is
    // stripped to nothing and gives true; "Beta" stays and gives false.
    return ReleaseChannel().trimmed().remove("stable", Qt::CaseInsensitive).isEmpty();
}

QCoro::Task<bool> Application::IsFromStoreAsync()
{
    try {
        co_return XdgFolders::Local().FolderNamed(StoreReceiptsFolder).Exists();
    } catch (const std::exception&) {
        co_return false;
    }
}

} // namespace Orvinel::SolvaneApp::Core
