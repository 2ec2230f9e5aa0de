#pragma once

#include "data/settings/Settings.h"

// Steps on preferences and the other single values.
namespace Orvinel::SolvaneApp::Data {

/// The copy that the group's roaming choice names.
Platform::SettingsContainer CopyInUse(const SettingsContainerBase& group);
/// Moves the value, if there is one, over whatever the new key holds.
void RenameKey(const Platform::SettingsContainer& container, const QString& from, const QString& to);

void AllowSeveralAlbums(TargetSettingsContainer& target);
void RenameLastPictureKey(const TargetSettingsContainer& target);
void ReplaceTileAndSpan(TargetSettingsContainer& target);
/// A target that was told to keep one daily picture, and a recent one at that, follows the picture's source instead.
void FollowSourceOfRecentPicture(TargetSettingsContainer& target);

void RenameBingKeys(BingSettingsContainer& bing);
QCoro::Task<> ForgetUnreachableAutoSaveFolderAsync(DailySourceSettingsContainer& source);
void ResetRetiredRegion(const BingSettingsContainer& bing);

void ConvertPageIndex(PageStateSettingsContainer& pageState);
void ConvertPageName(PageStateSettingsContainer& pageState);
void RemoveOptimalPictureSize(const GeneralSettingsContainer& general);
void RenameWiFiRule(NetworkSettingsContainer& network);
void RemoveFeedbackSettings();

// A roaming switch used to leave its values behind in the copy that it had left.
void RemoveStaleTargetValues(const TargetSettingsContainer& target);
void RemoveStaleSourceValues(const DailySourceSettingsContainer& source);
void RemoveStaleNetworkValues(const NetworkSettingsContainer& network);

} // namespace Orvinel::SolvaneApp::Data
