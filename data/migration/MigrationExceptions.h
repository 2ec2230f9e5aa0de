#pragma once

#include "data/migration/MigrationPath.h"
#include "data/migration/ScheduledStep.h"
#include "platform/base/Exceptions.h"

namespace Orvinel::SolvaneApp::Data {

/// One failed step, with all that is needed to diagnose it.
class DataMigrationStepException : public Exception {
public:
    /// `step` is null for a failure outside any step.
    DataMigrationStepException(const std::exception_ptr& cause, const ScheduledStep* step, MigrationPath path,
                               bool isRecoveryStep = false);

    Properties Data() const override { return m_data; }

private:
    Properties m_data;
};

/// The data cannot be brought to the current version, so the program must not go on.
class FatalDataMigrationException : public Exception {
public:
    explicit FatalDataMigrationException(MigrationPath path);

    Properties Data() const override;

private:
    MigrationPath m_path;
};

} // namespace Orvinel::SolvaneApp::Data
