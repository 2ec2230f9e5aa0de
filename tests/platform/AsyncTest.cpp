#include "platform/system/Clock.h"
#include "tests/support/Testing.h"

#include <QThread>

namespace Orvinel::SolvaneApp::Testing {
namespace {

QCoro::Task<int> FailLaterAsync()
{
    co_await Platform::Clock::DelayAsync(1ms);
    throw FormatException("late");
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
    EXPECT_THROW(WaitFor(RunOnPool([] { throw InvalidCastException("on the pool"); })), InvalidCastException);
    EXPECT_THROW(WaitFor(FailLaterAsync()), FormatException);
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
    auto first = completion.WaitAsync();
    auto second = completion.WaitAsync();
    completion.Complete("one");
    completion.Complete("two");

    EXPECT_EQ(WaitFor(std::move(first)), "one");
    EXPECT_EQ(WaitFor(std::move(second)), "one");
    EXPECT_EQ(WaitFor(completion.WaitAsync()), "one");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
