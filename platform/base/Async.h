#pragma once

#include "platform/base/Exceptions.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QScopeGuard>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

// QCoro 0.8 moves from whatever non-const object a coroutine returns, a field included.
// Write `co_return std::as_const(m_field);` for anything that lives on.

namespace Orvinel::SolvaneApp {
namespace Detail {

struct Nothing {};

inline int detachedTasks = 0;

/// Lets the coroutine go on from the event loop. Any thread may call this.
void ResumeOnLoop(std::coroutine_handle<> coroutine);

/// What a wait throws when the program gives it up as it ends. It is no `std::exception`, so no handler takes it for a
/// failure of the work and records, reports or tries again: it only unwinds the frames, which free what they hold.
struct Abandoned {};

/// The coroutines that wait for one result, known to the program's end while there are any. Event loop only.
class Waiters {
public:
    Waiters() = default;
    Waiters(const Waiters&) = delete;
    Waiters& operator=(const Waiters&) = delete;
    ~Waiters();

    void Add(std::coroutine_handle<> waiter);
    /// Lets each go on from the event loop, once.
    void ResumeAll();
    /// Resumes them for good: they and any later waiter throw `Abandoned`.
    void Abandon();
    bool IsAbandoned() const { return m_isAbandoned; }

private:
    std::vector<std::coroutine_handle<>> m_waiting;
    bool m_isAbandoned = false;
};

} // namespace Detail

/// Gives up every wait for a completion that is still suspended, and runs the event loop until those coroutines have
/// unwound, along with the pool work that was under way and the waits that came after it. For a program's end, after
/// which the loop no longer runs: a cancelled run's work, or a closed window's, would otherwise stay suspended and
/// never be freed. Scope guards and destructors run as the frames unwind; no `catch` of a `std::exception` does.
void AbandonSuspendedWork();

namespace Detail {

QCoro::Task<> RunOnPool(std::function<void()> work);

} // namespace Detail

/// Runs the work on the thread pool, and resumes on the event loop with its result or its exception.
/// The work must leave settings, telemetry and events alone: those belong to the loop.
template <typename Work, typename Result = std::invoke_result_t<Work>>
QCoro::Task<Result> RunOnPool(Work work)
{
    if constexpr (std::is_void_v<Result>) {
        co_await Detail::RunOnPool([&] { work(); });
    } else {
        std::optional<Result> result;
        co_await Detail::RunOnPool([&] { result.emplace(work()); });
        co_return std::move(*result);
    }
}

/// Runs `work` for each part from 0 to `count` − 1, on the calling thread and on those of the pool that are idle, and
/// returns once every part has run, throwing the failure of one that failed. For work that one pool thread would
/// otherwise do alone while the processor's other cores wait.
void RunInParts(int count, const std::function<void(int part)>& work);

/// Runs `beside` on an idle thread of the pool while `here` runs on the calling thread, and returns true once both have
/// run, throwing the failure of one that failed. Where no thread of the pool is idle, it runs neither and returns
/// false: for work that is split only because another core would otherwise wait, and costs more than one thread's
/// share.
bool TryRunBeside(const std::function<void()>& beside, const std::function<void()>& here);

void PrintFailure(const std::exception& error);

/// Lets a task run on with nobody waiting for it. Its failure goes to the handler.
template <typename Result>
void RunDetached(QCoro::Task<Result> task, FailureHandler onFailure = PrintFailure)
{
    [](QCoro::Task<Result> detached, FailureHandler handler) -> QCoro::Task<> {
        ++Detail::detachedTasks;
        const auto done = qScopeGuard([] { --Detail::detachedTasks; });
        try {
            co_await detached;
        } catch (const std::exception& error) {
            handler(error);
        } catch (const Detail::Abandoned&) {
            // The program ended before the task did.
        }
    }(std::move(task), std::move(onFailure));
}

/// How many of those are still running.
inline int DetachedTaskCount()
{
    return Detail::detachedTasks;
}

/// A result that comes later, for any number of waiting coroutines. Copies share it.
template <typename Result = Detail::Nothing>
class Completion {
public:
    /// Only the first result counts. Those who wait go on from the event loop, not from inside this call.
    void Complete(Result result = {}) const
    {
        if (IsComplete())
            return;
        m_state->Value = std::move(result);
        m_state->Waiting.ResumeAll();
    }

    bool IsComplete() const { return m_state->Value.has_value(); }

    QCoro::Task<Result> WaitAsync() const
    {
        const auto state = m_state;
        co_await Awaiter{state.get()};
        co_return std::as_const(*state->Value);
    }

private:
    struct State {
        std::optional<Result> Value;
        Detail::Waiters Waiting;
    };

    struct Awaiter {
        State* Awaited;

        bool await_ready() const { return Awaited->Value.has_value() || Awaited->Waiting.IsAbandoned(); }
        void await_suspend(std::coroutine_handle<> waiter) const { Awaited->Waiting.Add(waiter); }

        void await_resume() const
        {
            if (!Awaited->Value)
                throw Detail::Abandoned{};
        }
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

namespace Detail {

template <typename Result>
using Stored = std::conditional_t<std::is_void_v<Result>, Nothing, Result>;

template <typename Result>
struct Outcome {
    std::optional<Stored<Result>> Value;
    std::exception_ptr Failure;
};

template <typename Result>
QCoro::Task<Outcome<Result>> Settle(QCoro::Task<Result> task)
{
    Outcome<Result> outcome;
    try {
        if constexpr (std::is_void_v<Result>) {
            co_await task;
            outcome.Value.emplace();
        } else {
            outcome.Value.emplace(co_await task);
        }
    } catch (...) {
        outcome.Failure = std::current_exception();
    }
    co_return outcome;
}

} // namespace Detail

/// Waits for tasks that are under way together, and gives their results, `Detail::Nothing` for a task without one. A
/// failure is thrown only once every task has ended, so that none runs on with what the caller holds; of several, the
/// one of the task listed first, as if they had run one after the other.
template <typename... Results>
QCoro::Task<std::tuple<Detail::Stored<Results>...>> WhenAll(QCoro::Task<Results>... tasks)
{
    std::tuple<Detail::Outcome<Results>...> outcomes{co_await Detail::Settle(std::move(tasks))...};
    std::apply(
        [](const auto&... outcome) {
            for (const std::exception_ptr& failure : {outcome.Failure...}) {
                if (failure)
                    std::rethrow_exception(failure);
            }
        },
        outcomes);
    co_return std::apply([](auto&... outcome) { return std::tuple{std::move(*outcome.Value)...}; }, outcomes);
}

/// Runs an event loop until the task has ended, then gives its result or throws its exception. For `main` and for
/// tests; QCoro's own `waitFor` never returns from a task that throws after it has been suspended.
template <typename Result>
Result WaitFor(QCoro::Task<Result> task)
{
    QEventLoop loop;
    const auto watched = [](QCoro::Task<Result> inner, QEventLoop* running) -> QCoro::Task<Result> {
        const auto quit = qScopeGuard([running] { running->quit(); });
        co_return co_await inner;
    }(std::move(task), &loop);
    if (!watched.isReady())
        loop.exec();
    if (!watched.isReady())
        qFatal("The application quit while a task was being waited for.");
    return watched.operator co_await().await_resume();
}

} // namespace Orvinel::SolvaneApp
