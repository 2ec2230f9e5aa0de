#include "platform/base/Async.h"

#include "platform/base/Text.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

using namespace std::chrono_literals;

namespace Orvinel::SolvaneApp {
namespace {

/// Each unwound frame may start pool work or a wait of its own before it gives up; this many rounds are far more
/// than any chain of them.
constexpr int AbandonRounds = 10'000;
constexpr auto PoolPoll = 2ms;

/// The completions that have coroutines waiting for them.
std::set<Detail::Waiters*>& Suspended()
{
    static std::set<Detail::Waiters*> suspended;
    return suspended;
}

/// The resumptions that coroutines are owed: due from pool work that is still under way, or queued on the event loop
/// and not run yet. Pool work counts its own from the moment it is started, so that no look at the end misses one.
std::atomic<int> owedResumptions = 0;
/// Of those, the ones that are queued.
std::atomic<int> queuedResumptions = 0;

/// Queues a resumption that is already owed.
void PostResumption(std::coroutine_handle<> coroutine)
{
    // Without an application the process is ending, and no loop is left to go on from.
    auto* application = QCoreApplication::instance();
    if (!application) {
        --owedResumptions;
        return;
    }
    ++queuedResumptions;
    QMetaObject::invokeMethod(
        application,
        [coroutine] {
            --queuedResumptions;
            --owedResumptions;
            coroutine.resume();
        },
        Qt::QueuedConnection);
}

} // namespace

void Detail::ResumeOnLoop(std::coroutine_handle<> coroutine)
{
    ++owedResumptions;
    PostResumption(coroutine);
}

Detail::Waiters::~Waiters()
{
    Suspended().erase(this);
}

void Detail::Waiters::Add(std::coroutine_handle<> waiter)
{
    m_waiting.push_back(waiter);
    Suspended().insert(this);
}

void Detail::Waiters::ResumeAll()
{
    Suspended().erase(this);
    for (const auto waiter : std::exchange(m_waiting, {}))
        ResumeOnLoop(waiter);
}

void Detail::Waiters::Abandon()
{
    m_isAbandoned = true;
    ResumeAll();
}

void AbandonSuspendedWork()
{
    QThreadPool* const pool = QThreadPool::globalInstance();
    for (int round = 0; round < AbandonRounds; ++round) {
        // Abandoning one may resume a coroutine that ends another's wait, and so removes it from the set.
        while (!Suspended().empty())
            (*Suspended().begin())->Abandon();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Pool work of ours is owed a resumption from its start until that resumption runs: the pool's own count
        // misses work that has just posted its own, and work that waits and has let the pool count it out.
        if (Suspended().empty() && owedResumptions == 0 && pool->activeThreadCount() == 0)
            return;
        if (queuedResumptions == 0)
            std::this_thread::sleep_for(PoolPoll);
    }
    PrintError("Some of the work that was under way did not end with the program.");
}

QCoro::Task<> Detail::RunOnPool(std::function<void()> work)
{
    struct Awaiter {
        const std::function<void()>& Work;
        std::exception_ptr Failure;

        bool await_ready() const { return false; }

        void await_suspend(std::coroutine_handle<> coroutine)
        {
            ++owedResumptions;
            QThreadPool::globalInstance()->start([this, coroutine] {
                try {
                    Work();
                } catch (...) {
                    Failure = std::current_exception();
                }
                PostResumption(coroutine);
            });
        }

        void await_resume() const
        {
            if (Failure)
                std::rethrow_exception(Failure);
        }
    };

    Awaiter awaiter{work};
    co_await awaiter;
}

void RunInParts(int count, const std::function<void(int part)>& work)
{
    if (count <= 0)
        return;
    // Shared, since a helper that the pool starts late may find the caller gone, and then touches nothing else.
    struct Parts {
        std::atomic<int> Next = 0;
        std::mutex Mutex;
        std::condition_variable Finished;
        int Done = 0;
        std::exception_ptr Failure;
    };
    const auto parts = std::make_shared<Parts>();
    const auto runParts = [parts, count, &work] {
        for (int part; (part = parts->Next++) < count;) {
            std::exception_ptr failure;
            try {
                work(part);
            } catch (...) {
                failure = std::current_exception();
            }
            const std::scoped_lock lock(parts->Mutex);
            if (failure && !parts->Failure)
                parts->Failure = failure;
            if (++parts->Done == count)
                parts->Finished.notify_one();
        }
    };

    QThreadPool* const pool = QThreadPool::globalInstance();
    for (int helper = 1; helper < count && pool->tryStart(runParts); ++helper) {}
    runParts();
    std::unique_lock lock(parts->Mutex);
    parts->Finished.wait(lock, [&] { return parts->Done == count; });
    if (parts->Failure)
        std::rethrow_exception(parts->Failure);
}

bool TryRunBeside(const std::function<void()>& beside, const std::function<void()>& here)
{
    struct Beside {
        std::mutex Mutex;
        std::condition_variable Finished;
        bool IsDone = false;
        std::exception_ptr Failure;
    };
    const auto shared = std::make_shared<Beside>();
    // A thread that the pool takes at once: it runs the work now, so the reference to it lasts as long as it needs.
    const bool isStarted = QThreadPool::globalInstance()->tryStart([shared, &beside] {
        std::exception_ptr failure;
        try {
            beside();
        } catch (...) {
            failure = std::current_exception();
        }
        const std::scoped_lock lock(shared->Mutex);
        shared->Failure = failure;
        shared->IsDone = true;
        shared->Finished.notify_one();
    });
    if (!isStarted)
        return false;

    std::exception_ptr failure;
    try {
        here();
    } catch (...) {
        failure = std::current_exception();
    }
    std::unique_lock lock(shared->Mutex);
    shared->Finished.wait(lock, [&] { return shared->IsDone; });
    if (!failure)
        failure = shared->Failure;
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

void PrintFailure(const std::exception& error)
{
    PrintError(Format("{0}: {1}", TypeNameOf(error), MessageOf(error)));
}

} // namespace Orvinel::SolvaneApp
