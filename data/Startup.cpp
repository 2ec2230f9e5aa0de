/*
 * Gives the core functions through which it can ask for settings, used storage tokens and a count
 * of used pictures. Each function looks its value up when the core calls it, so a setting changed
 * later is seen without filling the hooks again.
 */
#include "data/Startup.h"

#include "core/Device.h"
#include "core/storage/StorageHelper.h"
#include "core/support/Feedback.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/WinSpotlightUsedPictures.h"
#include "data/settings/Settings.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;

namespace {

/// One entry for each reference, since a token is given up only with its last one.
QStringList UsedTokens()
{
    QStringList tokens;
    const auto add = [&](const FolderReference& folder) {
        if (folder.IsHeldByToken())
            tokens << folder.Token;
    };
    // When both targets show the same album, its token is listed twice, and removing the album
    // from one target still leaves one entry.
    for (const auto target : {PersonalizationTarget::Background, PersonalizationTarget::Lockscreen}) {
        for (const auto& [token, path] : Settings::For(target).SlideshowDirectories())
            add({token, path});
    }
    for (const auto source : {PictureType::Bing, PictureType::WindowsSpotlight})
        add(Settings::For(source).AutoSaveImagesDirectory());
    return tokens;
}

QCoro::Task<int64_t> CountUsedPicturesAsync()
{
    const auto store = WinSpotlightUsedPictures::Create();
    const int64_t count = co_await store->CountAsync();
    // -1 tells a store that has no file from one whose file holds no pictures, which gives 0.
    co_return store->HasFile() ? count : -1;
}

} // namespace

void Startup::Initialize()
{
    static bool isInitialized = false;
    // `exchange` sets the flag and returns its old value, so only the first call finds false and
    // goes on.
    if (std::exchange(isInitialized, true))
        return;

    Device::DisplaySizeAction = [] { return Settings::GeneralSettings().DisplaySize(); };
    Device::IsCellularConnectionAllowedAction = [] {
        return !Settings::NetworkSettings().DoNotUseCellularConnection();
    };
    Device::IsMeteredConnectionAllowedAction = [] { return !Settings::NetworkSettings().DoNotUseMeteredConnection(); };
    StorageHelper::UsedStorageItemTokens = UsedTokens;
    Feedback::WinSpotlightAlreadyUsedCounterAction = CountUsedPicturesAsync;
    Telemetry::OptimalBingPictureSizeAction = [] { return Settings::BingSettings().OptimalPictureSize(); };
    Telemetry::OptimalWinSpotlightPictureSizeAction = [] {
        return Settings::WinSpotlightSettings().OptimalPictureSize();
    };
}

} // namespace Orvinel::SolvaneApp::Data
