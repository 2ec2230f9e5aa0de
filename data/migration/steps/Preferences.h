#pragma once

#include "data/settings/Settings.h"

// Steps on preferences and the other single values.
namespace Orvinel::SolvaneApp::Data {

/// Frozen: the key of the selected page as the steps of versions 12 and 35 read it; never follow a rename.
inline constexpr char SelectedPageKey[] = "ShellPageSelectedSettings";

/// The copy that the group's roaming choice names.
Platform::SettingsSection CopyInUse(const PreferenceGroup& group);
/// Moves the value, if there is one, over whatever the new key holds.
void RenameKey(const Platform::SettingsSection& section, const QString& from, const QString& to);

void AllowSeveralAlbums(TargetSettings& target);
void RenameLastPictureKey(const TargetSettings& target);
void ReplaceTileAndSpan(TargetSettings& target);
/// A target that was told to keep one daily picture, and a recent one at that, follows the picture's source instead.
void FollowSourceOfRecentPicture(TargetSettings& target);

void RenameBingKeys(BingSettings& bing);
QCoro::Task<> ForgetUnreachableAutoSaveFolderAsync(DailySourceSettings& source);
void ResetRetiredRegion(const BingSettings& bing);

void ConvertPageIndex(PageStateSettings& pageState);
void ConvertPageName(PageStateSettings& pageState);
void RemoveOptimalPictureSize(const GeneralSettings& general);
void RenameWiFiRule(NetworkSettings& network);
void RemoveFeedbackSettings();

// A roaming switch used to leave its values behind in the copy that it had left.
void RemoveStaleTargetValues(const TargetSettings& target);
void RemoveStaleSourceValues(const DailySourceSettings& source);
void RemoveStaleNetworkValues(const NetworkSettings& network);

} // namespace Orvinel::SolvaneApp::Data
