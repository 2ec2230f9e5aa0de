#pragma once

#include "tasks/pipeline/Task.h"

namespace Orvinel::SolvaneApp::Tasks {

/// Whether a run may start: not beside another of the same task, and not too soon after the last one.
bool IsAllowedToRun(const TaskPolicy& policy, const TaskRecord& record, const RunRequest& activation);

} // namespace Orvinel::SolvaneApp::Tasks
