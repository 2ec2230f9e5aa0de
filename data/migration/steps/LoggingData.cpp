/*
 * Gathers stored settings as pairs of name and text, and only reads them. Picture records go
 * through Flatten, which takes the record from a group's local section and hands on a prefix for
 * its names. Plain values are read under their own key, from the local section or from the copy in
 * use. LogLocalValue and LogValueInUse return a function that reads when it is called with a
 * group; the others read at once.
 */
#include "data/migration/steps/LoggingData.h"

#include "core/Extensions.h"
#include "data/StoredKeys.h"
#include "data/migration/DataMigration.h"
#include "data/migration/steps/PictureRecords.h"
#include "data/migration/steps/Preferences.h"
#include "platform/base/Text.h"
#include "platform/system/Clock.h"

namespace Orvinel::SolvaneApp::Data {

using namespace Platform;

namespace {

Properties Flatten(const PreferenceGroup& group, const QString& key, const QString& prefix)
{
    return FlattenRecord(group.LocalSection().Get(key).TryAs<SettingRecord>(), prefix);
}

/// As in "12/19/2026 13:47:27 +01:00".
QString Spell(const QDateTime& moment)
{
    // The sign is written apart because a QTime holds no negative time: an offset of -19800
    // seconds gives "-" and then "05:30".
    const int offset = moment.offsetFromUtc();
    return moment.toString("MM/dd/yyyy HH:mm:ss ") + (offset < 0 ? '-' : '+')
        + QTime(0, 0).addSecs(std::abs(offset)).toString("HH:mm");
}

} // namespace

// The lambda holds its own copy of the key, so it may outlive the caller's text.
GroupLog LogLocalValue(const QString& key)
{
    return [key](const auto& group) { return Properties{{key, group.LocalSection().Get(key).ToString()}}; };
}

GroupLog LogValueInUse(const QString& key)
{
    // The copy is looked up when the log runs, so a change of the choice after the log was made
    // still counts.
    return [key](const auto& group) { return Properties{{key, CopyInUse(group).Get(key).ToString()}}; };
}

Properties LogPicture(const PreferenceGroup& group)
{
    return Flatten(group, PictureKey, PictureKey);
}

Properties LogPictureAndDate(const PreferenceGroup& group)
{
    Properties data = LogPicture(group);
    // Without picture data the result stays empty, instead of holding a date alone.
    if (!data.IsEmpty())
        data.Set("NowDate", Spell(Clock::Now()));
    return data;
}

Properties LogLocalPicture(const PreferenceGroup& target)
{
    return Flatten(target, LocalPictureKey, LocalPictureKey);
}

Properties LogSpotlightPicture(const PreferenceGroup& spotlight)
{
    return Flatten(spotlight, PictureKey, "WinSpotlightCurrentImage");
}

Properties LogOldBingKeys(const PreferenceGroup& bing)
{
    // This is the section that RenameBingKeys empties key by key, so both must look in the same
    // copy. Of the picture only its presence is told.
    const SettingsSection old = CopyInUse(bing);
    const auto entry = [&](const QString& key) { return Properties::Entry(key, old.Get(key).ToString()); };
    return {
        entry("IsAppTileUseDailyBingImage"),
        entry(StoredKeys::OldAutoSave),
        {"HasCurrentBingImage", ToText(old.Contains(OldPictureKey))},
        entry(StoredKeys::OldAutoSaveFolder),
        entry("RegionalDailyBingImagesSource"),
    };
}

Properties LogAutoSaveFolder(const DailySourceSettings& source)
{
    const auto [token, path] = source.AutoSaveImagesDirectory();
    return {{"AutoSaveImagesDirectory.Key", token}, {"AutoSaveImagesDirectory.Value", path.value_or("")}};
}

Properties LogDailyPictures()
{
    const Properties bing = Flatten(Settings::BingSettings(), PictureKey, "BingCurrentImage");
    const Properties spotlight = Flatten(Settings::WinSpotlightSettings(), PictureKey, "WinSpotCurrentImage");
    // The counts are written even when a record yields nothing, so a 0 shows up in the report.
    Properties data{{"BingPicture.PropertiesCount", ToText(bing.Count())},
                    {"WinSpotlightPicture.PropertiesCount", ToText(spotlight.Count())}};
    for (const Properties& picture : {bing, spotlight}) {
        for (const auto& [key, value] : picture)
            Core::Extensions::AddOrUpdate(data, key, value);
    }
    return data;
}

Properties LogTargetPictures()
{
    const auto& background = Settings::BackgroundSettings();
    const auto& lockScreen = Settings::LockScreenSettings();
    Properties data;
    // Background and lock screen use the same two keys, so each of the four records needs a prefix
    // of its own.
    for (const Properties& picture :
         {Flatten(background, PictureKey, "B.CI"), Flatten(background, LocalPictureKey, "B.CLI"),
          Flatten(lockScreen, PictureKey, "L.CI"), Flatten(lockScreen, LocalPictureKey, "L.CLI")}) {
        for (const auto& [key, value] : picture)
            data.Set(key, value);
    }
    return data;
}

} // namespace Orvinel::SolvaneApp::Data
