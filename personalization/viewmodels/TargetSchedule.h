#pragma once

#include "data/Enums.h"

#include <QDateTime>

#include <optional>

/// When a target's picture changes next, and the pause that holds the change back.
namespace Orvinel::SolvaneApp::App::TargetSchedule {

/// None when no pause is in force.
std::optional<QDateTime> PauseEnd(Data::PersonalizationTarget target);

/// Starts, extends or ends the pause.
void ChangePause(Data::PersonalizationTarget target, Data::PauseDelayOption option);

QString NextRunLabel(Data::PersonalizationTarget target);
/// The label of a change that is due in so many minutes.
QString DescribeDelay(double minutes);

} // namespace Orvinel::SolvaneApp::App::TargetSchedule
