#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace Orvinel::SolvaneApp::Core {

/// What the web service says about a newer version.
struct CheckUpdateResultModel {
    QString Build;
    QString BuildLab;
    bool IsEmergency = false;
    bool IsMandatory = false;
    /// The user need not be told.
    bool IsSilent = false;
};

namespace UpdatesHelper {

/// What the service's reply to a check says; none for a reply of null. Throws for one that is no JSON or malformed.
std::optional<CheckUpdateResultModel> ReadCheckResult(const QByteArray& body);

/// Asks the web service whether this build should be updated. Gives none when there is nothing to announce, when the
/// service is not set up, and when the check fails, which it reports.
QCoro::Task<std::optional<CheckUpdateResultModel>> CheckUpdatesAvailabilityAsync();

} // namespace UpdatesHelper
} // namespace Orvinel::SolvaneApp::Core
