#pragma once

#include "data/settings/DailySourceSettings.h"

// What the report of a failed step says about the data that the step was working on.
namespace Orvinel::SolvaneApp::Data {

using GroupLog = std::function<Properties(const PreferenceGroup&)>;

GroupLog LogLocalValue(const QString& key);
GroupLog LogValueInUse(const QString& key);

Properties LogPicture(const PreferenceGroup& group);
Properties LogPictureAndDate(const PreferenceGroup& group);
Properties LogLocalPicture(const PreferenceGroup& target);
Properties LogSpotlightPicture(const PreferenceGroup& spotlight);
Properties LogOldBingKeys(const PreferenceGroup& bing);
Properties LogAutoSaveFolder(const DailySourceSettings& source);
Properties LogDailyPictures();
Properties LogTargetPictures();

} // namespace Orvinel::SolvaneApp::Data
