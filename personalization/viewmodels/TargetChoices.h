#pragma once

#include "app/models/ChoiceItems.h"

/// What the background and lock-screen pages offer, in the order that they offer it.
namespace Orvinel::SolvaneApp::App::TargetChoices {

Choices Sources();
Choices Fits();
Choices SlideshowTimings();
Choices ChangeTimings();
/// Those that start a pause, then those that end or extend one.
Choices Pauses();

} // namespace Orvinel::SolvaneApp::App::TargetChoices
