#pragma once

#include "core/Enums.h"
#include "tasks/pipeline/Task.h"

namespace Orvinel::SolvaneApp::Tasks {

/// Sets Solvane up: the work of `FirstRunTask` and of `AfterUpgradeTask`, which differ in their names and codes.
class SetUpTask : public Task {
public:
    SetUpTask(const QString& name, const QString& settingsKey, Core::ExceptionCode failure);

    QCoro::Task<RunOutcome> ExecuteAsync(RunRequest) const override;

private:
    Core::ExceptionCode m_failure;
};

} // namespace Orvinel::SolvaneApp::Tasks
