#pragma once

#include <QCoroTask>

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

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

} // namespace Orvinel::SolvaneApp::Data
