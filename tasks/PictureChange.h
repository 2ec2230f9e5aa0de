#pragma once

#include "data/pictures/Picture.h"

/// A picture is stored as a target's current one before it is rendered and applied. When the run dies in between, or
/// the desktop refuses, the schedulers take the change for done. So a change leaves a mark until it has succeeded.
namespace Orvinel::SolvaneApp::Tasks::PictureChange {

/// Sets the mark ahead of `ApplyAsync`, for a provider that stores the picture by itself.
void Begin(Data::PersonalizationTarget target);

/// Makes the picture the target's current one, and shows it. False for no picture.
QCoro::Task<bool> ApplyAsync(Data::PersonalizationTarget target, std::shared_ptr<Data::Picture> picture,
                             bool force = false);

/// Shows the target's current picture if the change to it never came to an end. True when there is nothing to do.
QCoro::Task<bool> FinishAsync(Data::PersonalizationTarget target, std::shared_ptr<Data::Picture> current);

} // namespace Orvinel::SolvaneApp::Tasks::PictureChange
