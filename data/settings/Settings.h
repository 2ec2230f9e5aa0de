#pragma once

#include "data/settings/DailySourceSettingsContainer.h"
#include "data/settings/GeneralSettingsContainer.h"
#include "data/settings/NetworkSettingsContainer.h"
#include "data/settings/PageStateSettingsContainer.h"
#include "data/settings/PictureOverlaySettingsContainer.h"
#include "data/settings/TargetSettingsContainer.h"
#include "data/settings/TasksSettingsContainer.h"

/// The nine settings groups. Each is made on first use and lives as long as the process.
namespace Orvinel::SolvaneApp::Data::Settings {

Data::PageStateSettingsContainer& PageStateSettingsContainer();
Data::GeneralSettingsContainer& GeneralSettingsContainer();
Data::NetworkSettingsContainer& NetworkSettingsContainer();
TargetSettingsContainer& BackgroundSettingsContainer();
TargetSettingsContainer& LockScreenSettingsContainer();
Data::BingSettingsContainer& BingSettingsContainer();
Data::WinSpotlightSettingsContainer& WinSpotlightSettingsContainer();
Data::TasksSettingsContainer& TasksSettingsContainer();
Data::PictureOverlaySettingsContainer& PictureOverlaySettingsContainer();

/// The background's or the lock screen's group. Throws `InvalidArgument` for None.
TargetSettingsContainer& For(PersonalizationTarget target);
/// Bing's or Windows Spotlight's group. Throws `InvalidArgument` for Local.
DailySourceSettingsContainer& For(PictureType source);

} // namespace Orvinel::SolvaneApp::Data::Settings
