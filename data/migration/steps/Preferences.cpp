/*
 * Carries preferences over from the keys and values of older versions. A group can keep its values
 * in a local and a roaming section, and CopyInUse gives the one that its settings have chosen.
 * Steps that convert a value read the old key directly and mostly store the result through the
 * group's own setters, removing an old key only after that. The steps for stale values do the
 * reverse of CopyInUse: they clear keys from the section that is not chosen.
 */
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

// Frozen: the keys that these steps spell are the bytes of the version that each step is for; never follow a rename.
namespace {

constexpr char RegionKey[] = "RegionalDailyImagesSource";

void RemoveFromUnusedCopy(const PreferenceGroup& group, const QStringList& keys)
{
    // With roaming on, the local section is the unused one, and the other way round. This must
    // stay the opposite of CopyInUse, or the values in use would be removed.
    const SettingsSection unused = group.IsRoamingEnabled() ? group.LocalSection() : group.RoamingSection();
    for (const QString& key : keys)
        unused.Remove(key);
}

/// Null for a record that lacks something which only a later version adds.
std::shared_ptr<Picture> TryLoadCurrentPicture(const TargetSettings& target)
{
    try {
        return target.CurrentImage();
    } catch (const WrongType&) {
        // Only this kind of error means "no picture"; others go on to the caller and end the step.
        return nullptr;
    }
}

} // namespace

SettingsSection CopyInUse(const PreferenceGroup& group)
{
    return group.SectionOf(group.ChosenCopy());
}

// Without the old key the new one keeps its value, so a second run changes nothing. The two keys
// must differ, or the value would be lost in the removal.
void RenameKey(const SettingsSection& section, const QString& from, const QString& to)
{
    if (section.Contains(from))
        Core::Extensions::AddOrUpdate(section, to, section.Get(from));
    section.Remove(from);
}

void AllowSeveralAlbums(TargetSettings& target)
{
    const QString paths = target.LocalSection().Get("SlideshowDirectory").TryAs<QString>().value_or("");
    // Tokens count from 1: "a;b" stores "a" under the token for 1 and "b" under that for 2. The
    // test for blank text is needed because splitting an empty text gives one empty path. With no
    // paths, an empty set of albums is stored.
    AlbumFolders albums;
    for (const QString& path : IsBlank(paths) ? QStringList() : paths.split(';'))
        albums.Set(FolderReference::PlainPathToken(albums.Count() + 1), path);
    target.SetSlideshowDirectories(albums);
    target.LocalSection().Remove("SlideshowDirectory");
}

void RenameLastPictureKey(const TargetSettings& target)
{
    RenameKey(target.LocalSection(), "SlideshowLastPicture", "LastLocalPicture");
}

void ReplaceTileAndSpan(TargetSettings& target)
{
    // The fits that the older version offered and this one does not, frozen: not read from the fit traits.
    if (const auto fit = target.Get(TargetRows::Fit); fit == PictureFitOption::Tile || fit == PictureFitOption::Span)
        target.Set(TargetRows::Fit, PictureFitOption::Fill);
}

void FollowSourceOfRecentPicture(TargetSettings& target)
{
    using enum PictureSourceOption;
    // The time since expiry is negative while the picture is still current, so that passes too.
    // One day past is 86,400,000 ms, within the 172,800,000 allowed; three days past is not, and
    // the source stays.
    constexpr std::chrono::milliseconds Grace = std::chrono::days(2);

    const auto picture = TryLoadCurrentPicture(target);
    if (!picture
        || (target.Get(TargetRows::Source) != OneBing && target.Get(TargetRows::Source) != OneWindowsSpotlight))
        return;
    // The new source follows the type of the picture, not the old source: OneBing with a recent
    // Windows Spotlight picture becomes WindowsSpotlight. A local picture changes nothing.
    if (picture->PictureType() != PictureType::Local && picture->ExpireDate().msecsTo(Clock::Now()) <= Grace.count())
        target.Set(TargetRows::Source, picture->PictureType() == PictureType::Bing ? Bing : WindowsSpotlight);
}

void RenameBingKeys(BingSettings& bing)
{
    // Each old key goes only after its value has been read, so that the report of a failure still shows it.
    const auto convert = [old = CopyInUse(bing)](const QString& key, const auto& store) {
        // If storing throws, the old key is still there, as the removal comes second.
        store(old.Get(key));
        old.Remove(key);
    };
    convert("IsAppTileUseDailyBingImage", [&](const SettingValue& value) {
        // An absent switch leaves the new setting untouched, whereas the picture, the folder and
        // the region below are stored even when their old key is absent.
        if (!value.IsNull())
            bing.SetValue(bing.ChosenCopy(), "IsAppTileUseDailyImage", value.As<bool>());
    });
    convert(StoredKeys::OldAutoSave, [&](const SettingValue& value) {
        if (!value.IsNull())
            bing.SetIsAutoSaveImage(value.As<bool>());
    });
    convert(OldPictureKey,
            [&](const SettingValue& value) { bing.SetCurrentPictureRecord(value.TryAs<SettingRecord>()); });
    convert(StoredKeys::OldAutoSaveFolder, [&](const SettingValue& value) {
        bing.SetAutoSaveImagesDirectory({FolderReference::PlainPathToken(1), value.TryAs<QString>()});
    });
    convert("RegionalDailyBingImagesSource", [&](const SettingValue& value) {
        // An absent region becomes Auto, since there is nothing to decode.
        bing.SetRegionalDailyImagesSource(value.IsNull() ? BingRegionalSource::Auto
                                                         : Codec<BingRegionalSource>::Decode(value));
    });
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): a settings group lives as long as the process.
QCoro::Task<> ForgetUnreachableAutoSaveFolderAsync(DailySourceSettings& source)
{
    // Without a path there is nothing to check, and the setting stays. Only a path that fails the
    // check is replaced, by the default token and no path.
    const auto path = source.AutoSaveImagesDirectory().Path;
    if (path && !co_await StorageHelper::CheckingUserRightsAsync(*path))
        source.SetAutoSaveImagesDirectory({DefaultFolderToken});
}

void ResetRetiredRegion(const BingSettings& bing)
{
    constexpr int32_t RetiredRegion = 9999;
    // The stored number is compared as it is, without decoding it to a BingRegionalSource first.
    if (CopyInUse(bing).Get(RegionKey) == SettingValue(RetiredRegion))
        CopyInUse(bing).Set(RegionKey, static_cast<int32_t>(BingRegionalSource::Auto));
}

void ConvertPageIndex(PageStateSettings& pageState)
{
    using enum PageKey;
    const SettingValue stored = pageState.LocalSection().Get(SelectedPageKey);
    // The order of this list is the meaning of the old numbers: 0 is Background, 1 Lockscreen, 2
    // BingImage and 3 About. Adding or moving a page would change what a stored number selects. A
    // value that is none of these numbers is left alone.
    for (int32_t index = 0; const PageKey page : {Background, Lockscreen, BingImage, About}) {
        if (stored == SettingValue(index++))
            pageState.SetShellPageSelectedSettings(page);
    }
}

void ConvertPageName(PageStateSettings& pageState)
{
    using enum PageKey;
    // Read once before the loop, so that storing a match cannot affect the comparisons that
    // follow. A name that matches no page leaves the setting as it is.
    const SettingValue stored = pageState.LocalSection().Get(SelectedPageKey);
    for (const PageKey page : {Background, Lockscreen, BingImage, WinSpotlightImage, About, Network}) {
        if (stored == SettingValue(Core::Extensions::ToPageId(page)))
            pageState.SetShellPageSelectedSettings(page);
    }
}

void RemoveOptimalPictureSize(const GeneralSettings& general)
{
    general.LocalSection().Remove("OptimalPictureSize");
}

void RenameWiFiRule(NetworkSettings& network)
{
    if (const SettingValue rule = CopyInUse(network).Get("UseWiFiOnly"); !rule.IsNull()) {
        // The value is carried over without inverting it: Wi-Fi only means no cellular connection.
        // It is stored before the old key goes, and a missing old key leaves the new setting
        // alone.
        network.SetDoNotUseCellularConnection(rule.As<bool>());
        CopyInUse(network).Remove("UseWiFiOnly");
    }
}

void RemoveFeedbackSettings()
{
    // Both stores are cleared, whichever one was in use.
    for (const SettingsSection& store : {SettingsSection::Local(), SettingsSection::Roaming()})
        store.Section("FeedbackSettings").Delete();
}

void RemoveStaleTargetValues(const TargetSettings& target)
{
    // Which section loses these keys depends on the roaming choice at the moment the step runs;
    // the values in use remain.
    RemoveFromUnusedCopy(target, {"SelectedOption", "PictureFitOption", "SlideshowTimingOption", "IsRandomSlideshow"});
}

void RemoveStaleSourceValues(const DailySourceSettings& source)
{
    RemoveFromUnusedCopy(source,
                         {"IsAppTileUseDailyImage", "IsThrowAlertWhenNewImageAvailableEnabled", StoredKeys::AutoSave,
                          "AlertSelectedOption", "CustomTimeForAlert"});
    if (source.PictureType() == PictureType::Bing)
        RemoveFromUnusedCopy(source, {RegionKey});
}

void RemoveStaleNetworkValues(const NetworkSettings& network)
{
    RemoveFromUnusedCopy(network, {"DoNotUseCellularConnection"});
}

} // namespace Orvinel::SolvaneApp::Data
