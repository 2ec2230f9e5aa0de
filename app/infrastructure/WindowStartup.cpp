#include "app/infrastructure/WindowStartup.h"

#include "app/ForegroundApp.h"
#include "app/helpers/Guarded.h"
#include "app/helpers/Messages.h"
#include "app/shell/Navigator.h"
#include "core/Texts.h"
#include "core/telemetry/ErrorLine.h"
#include "data/migration/DataMigrationEngine.h"
#include "data/migration/MigrationExceptions.h"
#include "data/pictures/Picture.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "imaging/CacheHelper.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/pictures/PictureLoader.h"
#include "imaging/providers/WinSpotlightPictureProvider.h"
#include "platform/settings/SettingsChanged.h"
#include "platform/settings/StoredData.h"
#include "tasks/FirstRunTask.h"
#include "tasks/PicturesSyncTask.h"
#include "tasks/SlideshowTask.h"

namespace Orvinel::SolvaneApp::App {

using namespace Data;
using namespace Imaging;
using namespace Tasks;

namespace {

constexpr PersonalizationTarget Targets[] = {PersonalizationTarget::Background, PersonalizationTarget::Lockscreen};

/// Why the data cannot be used, or none.
QCoro::Task<std::optional<QString>> TryMigrateAsync()
{
    try {
        co_await DataMigrationEngine::MigrateAsync();
        Imaging::PictureLoader::ForgetUnreadablePictures();
        co_return std::nullopt;
    } catch (const std::exception& error) {
        PrintError(Format("{0}: {1}", TypeNameOf(error), Core::ReadableMessageOf(error)));
        // The step that failed has given its reason on standard error, in terms that only a terminal can make use of.
        if (dynamic_cast<const FatalDataMigrationException*>(&error))
            co_return Core::Texts::GetError("MigrationFailed");
        co_return Core::ReadableMessageOf(error);
    }
}

bool AreOptimalSizesStale(QSize displaySize)
{
    const auto& bing = Settings::BingSettings();
    return bing.OptimalPictureSize()
        != PictureProviderSettingsHelper::GetBingFormatFromKey(bing.PictureQualityLevelKey(), displaySize).Size
        || Settings::WinSpotlightSettings().OptimalPictureSize()
        != WinSpotlightPictureProvider::GetOptimalSize(displaySize);
}

bool LacksFirstSlide(PersonalizationTarget target)
{
    const auto& settings = Settings::For(target);
    return settings.Get(TargetRows::Source) == PictureSourceOption::Slideshow && !settings.CurrentLocalImage();
}

QCoro::Task<> PostInitializeStepsAsync(QSize changedDisplaySize)
{
    if (changedDisplaySize.isEmpty())
        co_await CacheHelper::UpdateAppLocalCacheIfNeededAsync();
    else
        SettingsEvents::DisplaySizeChanged.Raise(changedDisplaySize);

    if (std::ranges::any_of(Targets, LacksFirstSlide))
        co_await SlideshowTask::ExecuteAsync();
    co_await FirstRunTask::InitializeAllTasksAsync(false);
}

QCoro::Task<> SettingsChangedAsync()
{
    auto& general = Settings::GeneralSettings();
    if (const QString message = general.MessageFromTask(); !IsBlank(message)) {
        general.SetMessageFromTask({});
        if (EqualsIgnoringCase(message, "RefreshPreview"))
            SettingsEvents::PicturePreviewChanging.Raise(true);
        co_return;
    }

    co_await PicturesSyncTask::ExecuteAsync();
    for (const PersonalizationTarget target : Targets) {
        if (const auto picture = Settings::For(target).CurrentLocalImage())
            co_await picture->UpdateCacheIfNeededAsync({.force = true});
    }
    co_await FirstRunTask::InitializeAllTasksAsync(false);
}

} // namespace

QCoro::Task<> WindowStartup::RunAsync()
{
    auto& general = Settings::GeneralSettings();
    const QSize displaySize = Messages::GetDisplaySize();
    const bool hasDisplayChanged = displaySize != general.DisplaySize();
    if (hasDisplayChanged)
        Guarded([&] { general.SetDisplaySize(displaySize); });

    if (const auto failure = co_await TryMigrateAsync()) {
        co_await Messages::ShowMessageAsync(Core::Texts::GetError("CannotStart_Title"),
                                            Core::Texts::GetError("CannotStart_Message", *failure));
        ForegroundApp::Instance().Close(EXIT_FAILURE);
        co_return;
    }

    ForegroundApp::Instance().Navigation().DismissSplashScreen();
    m_settingsChanged = Platform::StoredData::SettingsChanged().Subscribe([] { RunDetached(SettingsChangedAsync()); });
    // The rest writes files and may start the agent: the page comes on the screen first.
    const QSize changedDisplaySize = hasDisplayChanged || AreOptimalSizesStale(displaySize) ? displaySize : QSize();
    co_await ForegroundApp::Instance().NextFrameAsync();
    co_await PostInitializeStepsAsync(changedDisplaySize);
}

} // namespace Orvinel::SolvaneApp::App
