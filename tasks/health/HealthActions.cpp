#include "tasks/health/HealthActions.h"

#include "core/Device.h"
#include "core/storage/StorageHelper.h"
#include "data/pictures/PictureProvider.h"
#include "data/settings/Settings.h"
#include "imaging/pictures/PictureLoader.h"
#include "platform/base/Text.h"
#include "platform/power/Power.h"
#include "tasks/FirstRunTask.h"
#include "tasks/TasksHelper.h"
#include "tasks/schedulers/PictureUpdateScheduler.h"
#include "tasks/schedulers/SlideshowUpdateScheduler.h"

namespace Orvinel::SolvaneApp::Tasks {
namespace {

// A support snapshot's keys, spelt as its readers look them up.
constexpr char NextLockScreenChangeKey[] = "DeltaOfNextLockscreenChange";
constexpr char LockScreenSyncKey[] = "IsSyncRequired_Lockscreen";
constexpr char LockScreenPresenceKey[] = "UseUserPresentEvent_Lockscreen";
constexpr char LockScreenStartupKey[] = "UseStartupEvent_Lockscreen";

using namespace Core;
using namespace Data;
using enum HealthState;
using enum PersonalizationTarget;

struct DailySource {
    PictureType Type;
    const char* SubStateName;
    const char* SectionName;
};

constexpr DailySource DailySources[] = {
    {PictureType::Bing, "SourceItem_Bing", "Bing"},
    {PictureType::WindowsSpotlight, "SourceItem_WinSpotlight", "Windows Spotlight"},
};

bool IsInUse(const DailySource& source)
{
    return PictureUpdateScheduler(source.Type).IsSyncRequired();
}

bool IsBackgroundWorkInUse()
{
    return std::ranges::any_of(DailySources, IsInUse) || SlideshowUpdateScheduler::IsSyncRequired();
}

QCoro::Task<bool> CheckAutoSaveFolderAsync(PictureType source)
{
    DailySourceSettings& settings = Settings::For(source);
    const FolderReference folder = settings.AutoSaveImagesDirectory();
    if (co_await StorageHelper::CheckingUserRightsAsync(folder.Token, folder.Path.value_or(QString())))
        co_return true;
    // This makes the default folder again, and leaves one that the user picked alone.
    co_return (co_await settings.InitializeAutoSaveDirectoryIfEmptyAsync(false)).has_value();
}

QCoro::Task<bool> CheckAlbumsAsync(AlbumFolders albums)
{
    for (const auto& [token, path] : albums) {
        const bool isPicturesLibrary =
            !FolderReference{token, path}.IsHeldByToken() && IsBlank(path.value_or(QString()));
        if (!isPicturesLibrary && !co_await StorageHelper::CheckingUserRightsAsync(token, path.value_or(QString())))
            co_return false;
    }
    co_return true;
}

HealthState ConnectionState()
{
    if (Device::IsNetworkAvailable(NetworkConstraint::Default))
        return Good;
    return Device::HasLimitedNetwork() || Device::HasLimitedCellularNetwork() ? Warning : Bad;
}

QString FormatDelta(double minutes)
{
    return ToText(minutes).replace('.', Device::CurrentLocale().decimalPoint());
}

} // namespace

QCoro::Task<HealthCheckResult> HealthActions::ValidateBackgroundTasksAsync(bool repair)
{
    if (!IsBackgroundWorkInUse())
        co_return {NotApplicable};
    if (!co_await TasksHelper::HasAccessAsync())
        co_return {Bad};
    if (repair)
        co_await FirstRunTask::InitializeAllTasksAsync(true);
    co_return {Good};
}

QCoro::Task<HealthCheckResult> HealthActions::ValidateFileSystemAccessAsync()
{
    HealthState state = NotApplicable;
    for (const DailySource& source : DailySources) {
        if (state != Bad && Settings::For(source.Type).IsAutoSaveImage())
            state = co_await CheckAutoSaveFolderAsync(source.Type) ? Good : Bad;
    }
    for (const auto target : {Background, Lockscreen}) {
        if (state != Bad && SlideshowUpdateScheduler::IsSyncRequired(target))
            state = co_await CheckAlbumsAsync(Settings::For(target).SlideshowActiveDirectories()) ? Good : Bad;
    }
    co_return {state};
}

HealthCheckResult HealthActions::ValidateBatterySaver()
{
    if (!IsBackgroundWorkInUse() || !Platform::Power::HasBattery())
        return {NotApplicable};
    return {Platform::Power::IsEnergySaverOn() ? Bad : Good};
}

QCoro::Task<HealthCheckResult> HealthActions::ValidateNetworkConnectionAsync(bool force)
{
    if (!force && std::ranges::none_of(DailySources, IsInUse))
        co_return {NotApplicable};

    HealthCheckResult result{ConnectionState()};
    for (const DailySource& source : DailySources) {
        if (!IsInUse(source))
            continue;
        const std::shared_ptr<PictureProvider> provider = Imaging::PictureLoader::GetProvider(source.Type);
        const bool isAvailable = co_await provider->CheckAvailabilityAsync();
        result.SubStates.Set(source.SubStateName, isAvailable ? Good : Bad);
        if (!isAvailable)
            result.State = Bad;
    }
    co_return result;
}

DiagnosticData HealthActions::GetSchedulersDiagnosticData()
{
    DiagnosticData data;
    for (const DailySource& source : DailySources) {
        const PictureUpdateScheduler scheduler(source.Type);
        const Properties section{
            {"IsSyncRequired", ToText(scheduler.IsSyncRequired())},
            {"DeltaOfNextSync", FormatDelta(scheduler.DeltaOfNextSync())},
            {"DeltaOfNextAlert", FormatDelta(scheduler.DeltaOfNextAlert())},
            {"DeltaOfNextPicture", FormatDelta(scheduler.DeltaOfNextPicture())},
            {"DeltaOfNextBackgroundChange", FormatDelta(scheduler.DeltaOfNextChange(Background))},
            {NextLockScreenChangeKey, FormatDelta(scheduler.DeltaOfNextChange(Lockscreen))},
        };
        data.Set(source.SectionName, section);
    }

    using namespace SlideshowUpdateScheduler;
    const Properties slideshow{
        {"IsSyncRequired_Background", ToText(IsSyncRequired(Background))},
        {LockScreenSyncKey, ToText(IsSyncRequired(Lockscreen))},
        {"UseUserPresentEvent_Background", ToText(IsUseUserPresentEvent(Background))},
        {LockScreenPresenceKey, ToText(IsUseUserPresentEvent(Lockscreen))},
        {"UseStartupEvent_Background", ToText(IsUseStartupEvent(Background))},
        {LockScreenStartupKey, ToText(IsUseStartupEvent(Lockscreen))},
        {"DeltaOfNextSync", FormatDelta(DeltaOfNextSync())},
        {"DeltaOfNextBackgroundChange", FormatDelta(DeltaOfNextChange(Background))},
        {NextLockScreenChangeKey, FormatDelta(DeltaOfNextChange(Lockscreen))},
    };
    data.Set("Slideshow", slideshow);
    return data;
}

} // namespace Orvinel::SolvaneApp::Tasks
