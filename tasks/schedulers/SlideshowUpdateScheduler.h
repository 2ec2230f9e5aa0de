#pragma once

#include "data/Enums.h"
#include "tasks/schedulers/Delta.h"

/// Says when the slideshows must show their next picture, in minutes from now (see Delta.h).
/// Every call reads the settings and the clock afresh. A target is the background or the lock screen.
namespace Orvinel::SolvaneApp::Tasks::SlideshowUpdateScheduler {

/// Whether either target runs a slideshow.
bool IsSyncRequired();
bool IsSyncRequired(Data::PersonalizationTarget target);

/// Whether the target's slideshow advances when the user comes back, and not by the clock.
bool IsUseUserPresentEvent(Data::PersonalizationTarget target);
/// Whether it advances once after each start of the system.
bool IsUseStartupEvent(Data::PersonalizationTarget target);

double DeltaOfNextChange(Data::PersonalizationTarget target);

/// The earlier of the two targets' changes.
double DeltaOfNextSync();

} // namespace Orvinel::SolvaneApp::Tasks::SlideshowUpdateScheduler
