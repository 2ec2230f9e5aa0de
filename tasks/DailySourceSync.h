#pragma once

#include "data/Enums.h"
#include "tasks/Enums.h"

#include <QCoroTask>

namespace Orvinel::SolvaneApp::Tasks {

/// Fetches one daily source's picture, announces it, puts it on the targets and saves a copy, each as far as it is
/// wanted and due. Unless forced, a source that is not in use or out of reach is skipped, and counts as succeeded.
/// When only the copy fails, it has partially succeeded. Failures are reported, never thrown.
QCoro::Task<StepOutcome> ExecutePictureSyncAsync(Data::PictureType pictureType, bool force);

} // namespace Orvinel::SolvaneApp::Tasks
