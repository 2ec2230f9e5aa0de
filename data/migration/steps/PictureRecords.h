#pragma once

#include "data/settings/PreferenceGroup.h"

#include <QCoroTask>

// Steps on the stored records of current pictures.
namespace Orvinel::SolvaneApp::Data {

// Frozen: the keys of the versions that these steps are for; never follow a rename.
inline constexpr char PictureKey[] = "CurrentImage";
inline constexpr char LocalPictureKey[] = "CurrentLocalImage";
/// Where Bing kept its picture until version 12, and the targets kept theirs until version 43.
inline constexpr char OldPictureKey[] = "CurrentBingImage";

using RecordChange = std::function<void(Platform::SettingRecord&)>;

/// Changes the record of the group's current picture, if it has one.
void ChangeCurrentPicture(const PreferenceGroup& group, const RecordChange& change);
/// The same change, for the records of Windows Spotlight pictures only.
RecordChange IfSpotlight(RecordChange change);

void RenamePictureUrl(Platform::SettingRecord& record);
void AddOptimalSize(Platform::SettingRecord& record);
void RenameCopyrightAndMarkAsBing(Platform::SettingRecord& record);
void AddNativeSize(Platform::SettingRecord& record);
void AddLandscapeUrl(Platform::SettingRecord& record);
void AddPictureIds(Platform::SettingRecord& record);
void AddMissingSizes(Platform::SettingRecord& record);

/// `AddPictureIds` for Windows Spotlight's own picture, which then also counts as used.
QCoro::Task<> AddPictureIdsAndMarkAsUsedAsync();
QCoro::Task<> MarkPictureFolderAsUsedAsync();
void SizeLocalPictureToDisplay(const PreferenceGroup& target);
void RenameCopyrightLinks();
void RenameTargetPictureKeys();

} // namespace Orvinel::SolvaneApp::Data
