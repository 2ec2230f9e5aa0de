/*
 * Checks the helpers for asynchronous work: tasks on the thread pool, detached tasks, completions,
 * joint waits, work in parts and work beside the caller. Tests block on a task with WaitFor or
 * poll with Eventually, and tell threads apart by their QThread pointers. PoolTaken occupies pool
 * threads to reach the cases where none is idle. The last test runs the Abandoner role in a child
 * process, because waiting coroutines are unwound when a whole program ends; the child reports
 * each freed frame on its output.
 */
#include "platform/system/BusReply.h"
#include "platform/system/Clock.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/Testing.h"

#include <QDBusVirtualObject>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Fails only after a suspension, so the exception has to reach the awaiting side when the task is
// resumed.
QCoro::Task<int> FailLaterAsync()
{
    co_await Platform::Clock::DelayAsync(1ms);
    throw FormatError("late");
}

TEST(Async, PoolWorkRunsElsewhereAndTheCallerGoesOnOnTheLoop)
{
    QThread* const loop = QThread::currentThread();
    const auto [worker, resumer] = WaitFor([]() -> QCoro::Task<std::pair<QThread*, QThread*>> {
        QThread* const pool = co_await RunOnPool([] { return QThread::currentThread(); });
        co_return std::pair(pool, QThread::currentThread());
    }());

    EXPECT_NE(worker, loop);
    EXPECT_EQ(resumer, loop);
}

TEST(Async, FailuresKeepTheirType)
{
    EXPECT_THROW(WaitFor(RunOnPool([] { throw WrongType("on the pool"); })), WrongType);
    EXPECT_THROW(WaitFor(FailLaterAsync()), FormatError);
}

TEST(Async, DetachedWorkReportsItsFailure)
{
    QString reported;
    RunDetached(FailLaterAsync(), [&](const std::exception& error) { reported = MessageOf(error); });
    EXPECT_TRUE(Eventually([&] { return reported == "late"; }));
}

TEST(Async, EveryWaiterGetsTheFirstResultOfACompletion)
{
    const Completion<QString> completion;
    // Two waits start before the completion and a third, below, after it; the value "two" must
    // reach none of them.
    auto first = completion.WaitAsync();
    auto second = completion.WaitAsync();
    completion.Complete("one");
    completion.Complete("two");

    EXPECT_EQ(WaitFor(std::move(first)), "one");
    EXPECT_EQ(WaitFor(std::move(second)), "one");
    EXPECT_EQ(WaitFor(completion.WaitAsync()), "one");
}

TEST(Async, TasksWaitedForTogetherFailOnlyOnceAllHaveEnded)
{
    const Completion<QString> slow;
    const Completion<int> quick;
    auto both = WhenAll(slow.WaitAsync(), quick.WaitAsync());
    // The second argument completes first, yet the tuple keeps the order of the arguments.
    quick.Complete(2);
    slow.Complete("one");
    EXPECT_EQ(WaitFor(std::move(both)), std::tuple(QString("one"), 2));

    const Completion<> last;
    // Two of the three fail early while the third waits on, so the joint task may not be ready
    // within the 50ms. Of the two failures, the one of the first argument is expected, "first" and
    // not "late".
    auto failing = WhenAll(RunOnPool([] { throw WrongType("first"); }), FailLaterAsync(), last.WaitAsync());
    EXPECT_FALSE(Eventually([&] { return failing.isReady(); }, 50ms));
    last.Complete();
    try {
        WaitFor(std::move(failing));
        ADD_FAILURE() << "no failure came";
    } catch (const WrongType& error) {
        EXPECT_EQ(MessageOf(error), "first");
    }
}

TEST(Async, PartsRunOnceEachAndTogether)
{
    std::mutex mutex;
    std::multiset<int> done;
    std::set<QThread*> threads;
    const auto record = [&](int part) {
        // The sleep keeps a part busy long enough for other threads to take the rest. Without it,
        // one thread might finish all eight parts, and the check for more than one thread would
        // fail.
        std::this_thread::sleep_for(10ms);
        const std::scoped_lock lock(mutex);
        done.insert(part);
        threads.insert(QThread::currentThread());
    };
    RunInParts(8, record);
    EXPECT_THAT(done, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_GT(threads.size(), 1U);

    done.clear();
    EXPECT_THROW(RunInParts(4,
                            [&](int part) {
                                record(part);
                                if (part == 0)
                                    throw WrongType("part");
                            }),
                 WrongType);
    // The failure of part 0 cancels nothing: all four numbers are recorded by the time the
    // exception arrives.
    EXPECT_EQ(done.size(), 4U);
}

/// Keeps that many of the pool's threads busy until it goes.
class PoolTaken {
public:
    explicit PoolTaken(int threads)
        : m_threads(threads)
    {
        for (int thread = 0; thread < threads; ++thread) {
            QThreadPool::globalInstance()->start([this] {
                ++m_busy;
                while (!m_isReleased)
                    std::this_thread::sleep_for(1ms);
            });
        }
    }
    PoolTaken(const PoolTaken&) = delete;
    PoolTaken& operator=(const PoolTaken&) = delete;
    ~PoolTaken()
    {
        m_isReleased = true;
        // The tasks read the members through this, so the object may not go before they have
        // ended. The call waits for all of the pool's work, not just for these tasks.
        QThreadPool::globalInstance()->waitForDone();
    }

    // Starting a task may only queue it, so a test waits here until every thread has counted
    // itself before it relies on a full pool.
    bool IsTaken() const
    {
        return Eventually([&] { return m_busy == m_threads; });
    }

private:
    const int m_threads;
    std::atomic<int> m_busy = 0;
    std::atomic<bool> m_isReleased = false;
};

TEST(Async, PartsRunOnTheCallerAloneWhenNoPoolThreadIsIdle)
{
    // Every pool thread is taken, and one of them is the caller: no part may wait for a thread that never comes.
    const PoolTaken taken(QThreadPool::globalInstance()->maxThreadCount() - 1);
    ASSERT_TRUE(taken.IsTaken());

    std::mutex mutex;
    std::set<QThread*> threads;
    QThread* caller = nullptr;
    // This work gets the last free thread: with a pool of 8, PoolTaken holds 7 and the caller of
    // RunInParts is the eighth.
    WaitFor(RunOnPool([&] {
        caller = QThread::currentThread();
        RunInParts(6, [&](int) {
            const std::scoped_lock lock(mutex);
            threads.insert(QThread::currentThread());
        });
    }));
    EXPECT_THAT(threads, ElementsAre(caller));
}

TEST(Async, WorkBesideRunsOnlyWhereAPoolThreadIsIdle)
{
    std::atomic<QThread*> besideThread = nullptr;
    std::atomic<bool> isBesideDone = false;
    const auto beside = [&] {
        besideThread = QThread::currentThread();
        std::this_thread::sleep_for(20ms);
        isBesideDone = true;
    };
    // The work beside is waited for, even when the caller's own work fails first.
    EXPECT_TRUE(TryRunBeside(beside, [] {}));
    EXPECT_TRUE(isBesideDone);
    EXPECT_NE(besideThread.load(), QThread::currentThread());
    isBesideDone = false;
    EXPECT_THROW(TryRunBeside(beside, [] { throw WrongType("here"); }), WrongType);
    EXPECT_TRUE(isBesideDone);
    EXPECT_THROW(TryRunBeside([] { throw WrongType("beside"); }, [] {}), WrongType);

    const PoolTaken taken(QThreadPool::globalInstance()->maxThreadCount());
    ASSERT_TRUE(taken.IsTaken());
    bool hasRun = false;
    // With no idle thread neither function runs, not even the caller's own, so false means that
    // nothing has been done yet.
    EXPECT_FALSE(TryRunBeside([&] { hasRun = true; }, [&] { hasRun = true; }));
    EXPECT_FALSE(hasRun);
}

/// Says when the coroutine frame that holds it is freed.
struct FrameProbe {
    QString Name;
    // The locals of a suspended coroutine live in its frame, so this is said only if the frame is
    // really destroyed, not if it is merely left behind at exit.
    ~FrameProbe() { ChildRole::Say("freed " + Name); }
};

/// Takes every call and never answers it.
class SilentObject : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    // True marks the call as handled, so Qt sends no error reply and the caller goes on waiting.
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

/// Leaves coroutines waiting in each way that a program's work can, and ends as the programs do.
const ChildRole Abandoner("abandoner", [](const QStringList&) {
    // Static, so that it outlives this function, which returns while the call is still pending.
    static SilentObject silent;
    QDBusConnection peer = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "silent peer");
    peer.registerVirtualObject("/silent", &silent);
    // What a coroutine needs is passed as a parameter, which is kept in its frame. A capture would
    // live in the lambda object, which is gone after this statement while the coroutine still
    // waits.
    RunDetached([](QString service) -> QCoro::Task<> {
        const FrameProbe probe{"a call on the bus"};
        co_await Platform::ReplyAsync(QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(service, "/silent", "test.Silent", "Wait")));
    }(peer.baseService()));
    const Completion<> never;
    RunDetached([](Completion<> awaited) -> QCoro::Task<> {
        const FrameProbe probe{"a waiter"};
        co_await awaited.WaitAsync();
    }(never));
    RunDetached([]() -> QCoro::Task<> {
        const FrameProbe probe{"a delay"};
        co_await Platform::Clock::DelayAsync(24h);
    }());
    RunDetached([]() -> QCoro::Task<> {
        const FrameProbe probe{"pool work and the wait after it"};
        co_await RunOnPool([] { std::this_thread::sleep_for(200ms); });
        // Nobody else holds this completion, so the wait would never end by itself.
        co_await Completion<>().WaitAsync();
    }());
    // Work that waits may let the pool run others meanwhile, and the pool no longer counts it as running.
    RunDetached([]() -> QCoro::Task<> {
        const FrameProbe probe{"pool work that the pool counts out"};
        co_await RunOnPool([] {
            QThreadPool::globalInstance()->releaseThread();
            std::this_thread::sleep_for(400ms);
            QThreadPool::globalInstance()->reserveThread();
        });
    }());
    // What is abandoned is no failure of the work, which would be reported, recorded or tried again.
    RunDetached([](Completion<int> awaited) -> QCoro::Task<> {
        const FrameProbe probe{"a caller that handles failures"};
        try {
            // The wait sits in an inner coroutine, so the unwinding has to pass through two frames
            // without entering the handler or reaching the line after it.
            co_await [](Completion<int> inner) -> QCoro::Task<int> { co_return co_await inner.WaitAsync(); }(awaited);
        } catch (const std::exception&) {
            ChildRole::Say("taken for a failure");
        }
        ChildRole::Say("went on");
    }(Completion<int>()));
});

TEST(Async, TheProgramsEndUnwindsTheWorkThatStillWaits)
{
    // Declared before the child, so that the bus is there when the child starts and goes only
    // after it.
    const PrivateBus bus(QDBusConnection::SessionBus);
    ChildProcess child(Abandoner);

    EXPECT_EQ(child.WaitForExit(), 0);
    // The order in which the frames are freed is left open, but one message more, such as "went
    // on", would fail the match.
    EXPECT_THAT(child.Output().split('\n', Qt::SkipEmptyParts),
                UnorderedElementsAre("freed a call on the bus", "freed a waiter", "freed a delay",
                                     "freed pool work and the wait after it",
                                     "freed pool work that the pool counts out",
                                     "freed a caller that handles failures"));
    EXPECT_EQ(child.Errors(), "");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
