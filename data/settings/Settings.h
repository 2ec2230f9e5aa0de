#pragma once

#include "data/settings/DailySourceSettings.h"
#include "data/settings/GeneralSettings.h"
#include "data/settings/NetworkSettings.h"
#include "data/settings/PageStateSettings.h"
#include "data/settings/PictureOverlaySettings.h"
#include "data/settings/TargetSettings.h"
#include "data/settings/TasksSettings.h"

/// The nine settings groups. Each is made on first use and lives as long as the process.
namespace Orvinel::SolvaneApp::Data::Settings {

Data::PageStateSettings& PageStateSettings();
Data::GeneralSettings& GeneralSettings();
Data::NetworkSettings& NetworkSettings();
TargetSettings& BackgroundSettings();
TargetSettings& LockScreenSettings();
Data::BingSettings& BingSettings();
Data::WinSpotlightSettings& WinSpotlightSettings();
Data::TasksSettings& TasksSettings();
Data::PictureOverlaySettings& PictureOverlaySettings();

/// The background's or the lock screen's group. Throws `InvalidArgument` for None.
TargetSettings& For(PersonalizationTarget target);
/// Bing's or Windows Spotlight's group. Throws `InvalidArgument` for Local.
DailySourceSettings& For(PictureType source);

} // namespace Orvinel::SolvaneApp::Data::Settings
