#include "data/migration/steps/Preferences.h"

#include "core/Extensions.h"
#include "core/storage/StorageHelper.h"
#include "data/StoredKeys.h"
#include "data/migration/steps/PictureRecords.h"
#include "data/pictures/Picture.h"
#include "platform/base/Text.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Core;
using namespace Platform;

namespace {

constexpr char SelectedPageKey[] = "ShellPageSelectedSettings";
constexpr char RegionKey[] = "RegionalDailyImagesSource";

void RemoveFromUnusedCopy(const SettingsContainerBase& group, const QStringList& keys)
{
    const SettingsContainer unused = group.IsRoamingEnabled() ? group.LocalContainer() : group.RoamingContainer();
    for (const QString& key : keys)
        unused.Remove(key);
}

/// Null for a record that lacks something which only a later version adds.
std::shared_ptr<Picture> TryLoadCurrentPicture(const TargetSettingsContainer& target)
{
    try {
        return target.CurrentImage();
    } catch (const WrongType&) {
        return nullptr;
    }
}

} // namespace

SettingsContainer CopyInUse(const SettingsContainerBase& group)
{
    return group.ContainerOf(group.ChosenCopy());
}

void RenameKey(const SettingsContainer& container, const QString& from, const QString& to)
{
    if (container.Contains(from))
        Core::Extensions::AddOrUpdate(container, to, container.Get(from));
    container.Remove(from);
}

void AllowSeveralAlbums(TargetSettingsContainer& target)
{
    const QString paths = target.LocalContainer().Get("SlideshowDirectory").TryAs<QString>().value_or("");
    AlbumFolders albums;
    for (const QString& path : IsBlank(paths) ? QStringList() : paths.split(';'))
        albums.Set(FolderReference::PlainPathToken(albums.Count() + 1), path);
    target.SetSlideshowDirectories(albums);
    target.LocalContainer().Remove("SlideshowDirectory");
}

void RenameLastPictureKey(const TargetSettingsContainer& target)
{
    RenameKey(target.LocalContainer(), "SlideshowLastPicture", "LastLocalPicture");
}

void ReplaceTileAndSpan(TargetSettingsContainer& target)
{
    if (const auto fit = target.PictureFitOption(); fit == PictureFitOption::Tile || fit == PictureFitOption::Span)
        target.SetPictureFitOption(PictureFitOption::Fill);
}

void FollowSourceOfRecentPicture(TargetSettingsContainer& target)
{
    using enum PictureSourceOption;
    constexpr std::chrono::milliseconds Grace = std::chrono::days(2);

    const auto picture = TryLoadCurrentPicture(target);
    if (!picture || (target.SelectedOption() != OneBing && target.SelectedOption() != OneWindowsSpotlight))
        return;
    if (picture->PictureType() != PictureType::Local && picture->ExpireDate().msecsTo(Clock::Now()) <= Grace.count())
        target.SetSelectedOption(picture->PictureType() == PictureType::Bing ? Bing : WindowsSpotlight);
}

void RenameBingKeys(BingSettingsContainer& bing)
{
    // Each old key goes only after its value has been read, so that the report of a failure still shows it.
    const auto convert = [old = CopyInUse(bing)](const QString& key, const auto& store) {
        store(old.Get(key));
        old.Remove(key);
    };
    convert("IsAppTileUseDailyBingImage", [&](const SettingValue& value) {
        if (!value.IsNull())
            bing.SetIsTilePreviewEnabled(value.As<bool>());
    });
    convert(StoredKeys::OldAutoSave, [&](const SettingValue& value) {
        if (!value.IsNull())
            bing.SetIsAutoSaveImage(value.As<bool>());
    });
    convert(OldPictureKey,
            [&](const SettingValue& value) { bing.SetCurrentImageCompositeValue(value.TryAs<SettingRecord>()); });
    convert(StoredKeys::OldAutoSaveFolder, [&](const SettingValue& value) {
        bing.SetAutoSaveImagesDirectory({FolderReference::PlainPathToken(1), value.TryAs<QString>()});
    });
    convert("RegionalDailyBingImagesSource", [&](const SettingValue& value) {
        bing.SetRegionalDailyImagesSource(value.IsNull() ? BingRegionalSource::Auto
                                                         : Codec<BingRegionalSource>::Decode(value));
    });
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): a settings group lives as long as the process.
QCoro::Task<> ForgetUnreachableAutoSaveFolderAsync(DailySourceSettingsContainer& source)
{
    const auto path = source.AutoSaveImagesDirectory().Path;
    if (path && !co_await StorageHelper::CheckingUserRightsAsync(*path))
        source.SetAutoSaveImagesDirectory({DefaultFolderToken});
}

void ResetRetiredRegion(const BingSettingsContainer& bing)
{
    constexpr int32_t RetiredRegion = 9999;
    if (CopyInUse(bing).Get(RegionKey) == SettingValue(RetiredRegion))
        CopyInUse(bing).Set(RegionKey, static_cast<int32_t>(BingRegionalSource::Auto));
}

void ConvertPageIndex(PageStateSettingsContainer& pageState)
{
    using enum PageKey;
    const SettingValue stored = pageState.LocalContainer().Get(SelectedPageKey);
    for (int32_t index = 0; const PageKey page : {Background, Lockscreen, BingImage, About}) {
        if (stored == SettingValue(index++))
            pageState.SetShellPageSelectedSettings(page);
    }
}

void ConvertPageName(PageStateSettingsContainer& pageState)
{
    using enum PageKey;
    const SettingValue stored = pageState.LocalContainer().Get(SelectedPageKey);
    for (const PageKey page : {Background, Lockscreen, BingImage, WinSpotlightImage, About, Network}) {
        if (stored == SettingValue(Core::Extensions::ToPageId(page)))
            pageState.SetShellPageSelectedSettings(page);
    }
}

void RemoveOptimalPictureSize(const GeneralSettingsContainer& general)
{
    general.LocalContainer().Remove("OptimalPictureSize");
}

void RenameWiFiRule(NetworkSettingsContainer& network)
{
    if (const SettingValue rule = CopyInUse(network).Get("UseWiFiOnly"); !rule.IsNull()) {
        network.SetDoNotUseCellularConnection(rule.As<bool>());
        CopyInUse(network).Remove("UseWiFiOnly");
    }
}

void RemoveFeedbackSettings()
{
    for (const SettingsContainer& store : {SettingsContainer::Local(), SettingsContainer::Roaming()})
        store.Container("FeedbackSettings").Delete();
}

void RemoveStaleTargetValues(const TargetSettingsContainer& target)
{
    RemoveFromUnusedCopy(target, {"SelectedOption", "PictureFitOption", "SlideshowTimingOption", "IsRandomSlideshow"});
}

void RemoveStaleSourceValues(const DailySourceSettingsContainer& source)
{
    RemoveFromUnusedCopy(source,
                         {"IsAppTileUseDailyImage", "IsThrowAlertWhenNewImageAvailableEnabled", "IsAutosaveImage",
                          "AlertSelectedOption", "CustomTimeForAlert"});
    if (source.PictureType() == PictureType::Bing)
        RemoveFromUnusedCopy(source, {RegionKey});
}

void RemoveStaleNetworkValues(const NetworkSettingsContainer& network)
{
    RemoveFromUnusedCopy(network, {"DoNotUseCellularConnection"});
}

} // namespace Orvinel::SolvaneApp::Data
