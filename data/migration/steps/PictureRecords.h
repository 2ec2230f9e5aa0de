#pragma once

#include "data/settings/SettingsContainerBase.h"

#include <QCoroTask>

// Steps on the stored records of current pictures.
namespace Orvinel::SolvaneApp::Data {

inline constexpr char PictureKey[] = "CurrentImage";
inline constexpr char LocalPictureKey[] = "CurrentLocalImage";
/// Where Bing kept its picture until version 12, and the targets kept theirs until version 43.
inline constexpr char OldPictureKey[] = "CurrentBingImage";

using RecordChange = std::function<void(Platform::CompositeValue&)>;

/// Changes the record of the group's current picture, if it has one.
void ChangeCurrentPicture(const SettingsContainerBase& group, const RecordChange& change);
/// The same change, for the records of Windows Spotlight pictures only.
RecordChange IfSpotlight(RecordChange change);

void RenamePictureUri(Platform::CompositeValue& record);
void AddOptimalSize(Platform::CompositeValue& record);
void RenameCopyrightAndMarkAsBing(Platform::CompositeValue& record);
void AddNativeSize(Platform::CompositeValue& record);
void AddLandscapeUri(Platform::CompositeValue& record);
void AddPictureIds(Platform::CompositeValue& record);
void AddMissingSizes(Platform::CompositeValue& record);

/// `AddPictureIds` for Windows Spotlight's own picture, which then also counts as used.
QCoro::Task<> AddPictureIdsAndMarkAsUsedAsync();
QCoro::Task<> MarkPictureFolderAsUsedAsync();
void SizeLocalPictureToDisplay(const SettingsContainerBase& target);
void RenameCopyrightLinks();
void RenameTargetPictureKeys();

} // namespace Orvinel::SolvaneApp::Data
