#pragma once

#include "app/models/ChoiceItems.h"

/// What the background and lock-screen pages offer, in the order that they offer it.
namespace Orvinel::SolvaneApp::App::TargetChoices {

ComboBoxItems Sources();
ComboBoxItems Fits();
ComboBoxItems SlideshowTimings();
ComboBoxItems ChangeTimings();
/// Those that start a pause, then those that end or extend one.
ComboBoxItems Pauses();

} // namespace Orvinel::SolvaneApp::App::TargetChoices
