#pragma once

#include "platform/settings/SettingValue.h"

#include <QCoroTask>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

namespace Orvinel::SolvaneApp::Data {

/// What a step does: a plain function or a coroutine, which may take the version that the run started from.
class MigrationWork {
public:
    template <typename Work>
        requires std::invocable<Work> || std::invocable<Work, uint32_t>
    MigrationWork(Work work)
        : m_run([work](uint32_t fromVersion) {
            if constexpr (std::invocable<Work>)
                return RunAsync(work);
            else
                return RunAsync([work, fromVersion] { return work(fromVersion); });
        })
    {
    }

    QCoro::Task<> operator()(uint32_t fromVersion) const { return m_run(fromVersion); }

private:
    template <typename Work>
    static QCoro::Task<> RunAsync(Work work)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>)
            work();
        else
            co_await work();
        co_return;
    }

    std::function<QCoro::Task<>(uint32_t)> m_run;
};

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

/// The steps that bring data to one version. A run takes the pre-steps of all its versions, then their steps, then
/// their post-steps.
struct DataMigration {
    uint32_t AppVersion = 0;
    std::optional<MigrationStep> PreStep;
    std::vector<MigrationStep> Steps;
    std::optional<MigrationStep> PostStep;
};

/// A record's entries as logging data, each under "prefix.key".
Properties FlattenRecord(const std::optional<Platform::SettingRecord>& record, const QString& prefix);

} // namespace Orvinel::SolvaneApp::Data
