#pragma once

#include "platform/background/Cancellation.h"

#include <QProcess>
#include <QTimer>

#include <optional>

namespace Orvinel::SolvaneApp::Platform {

/// One run of solvane-task. It is sure to end: a run that takes too long is cancelled, and one that ignores that is
/// killed.
class TaskProcess {
public:
    static constexpr std::chrono::minutes TimeLimit{15};

    /// Gets the exit code, or none when the run was cancelled, crashed or never started. Comes from the event loop, and
    /// may destroy the object.
    using EndHandler = std::function<void(std::optional<int> exitCode)>;

    TaskProcess(const QStringList& arguments, EndHandler onEnded);

    /// Only the first call counts.
    void Cancel(Cancellation::Reason reason);

private:
    void End(std::optional<int> exitCode);

    EndHandler m_onEnded;
    bool m_isCancelled = false;
    QTimer m_limit;
    QProcess m_process;
};

} // namespace Orvinel::SolvaneApp::Platform
