#pragma once

#include "data/settings/DailySourceSettingsContainer.h"

// What the report of a failed step says about the data that the step was working on.
namespace Orvinel::SolvaneApp::Data {

using GroupLog = std::function<Properties(const SettingsContainerBase&)>;

GroupLog LogLocalValue(const QString& key);
GroupLog LogValueInUse(const QString& key);

Properties LogPicture(const SettingsContainerBase& group);
Properties LogPictureAndDate(const SettingsContainerBase& group);
Properties LogLocalPicture(const SettingsContainerBase& target);
Properties LogSpotlightPicture(const SettingsContainerBase& spotlight);
Properties LogOldBingKeys(const SettingsContainerBase& bing);
Properties LogAutoSaveFolder(const DailySourceSettingsContainer& source);
Properties LogDailyPictures();
Properties LogTargetPictures();

} // namespace Orvinel::SolvaneApp::Data
