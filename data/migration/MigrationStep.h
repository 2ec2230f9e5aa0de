#pragma once

#include "data/migration/MigrationWork.h"
#include "platform/base/OrderedMap.h"

#include <QUuid>

#include <functional>
#include <optional>

namespace Orvinel::SolvaneApp::Data {

/// One change to stored data.
struct MigrationStep {
    QString Name;
    /// Names the step in failure reports.
    QUuid Identifier;
    int Revision = 0;
    MigrationWork Migrate;
    /// Runs once after `Migrate` failed; when it succeeds the run goes on. Without one, a failure is fatal.
    std::optional<MigrationWork> Recover;
    /// What the step's failure report says besides.
    std::function<Properties()> GetLoggingData;
};

} // namespace Orvinel::SolvaneApp::Data
