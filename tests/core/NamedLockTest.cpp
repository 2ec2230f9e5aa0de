/*
 * Checks that a NamedLock excludes other holders of the same name, both between processes and
 * within one, and that it becomes free when its holder releases it, is destroyed or dies.
 */
#include "core/threading/NamedLock.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <unistd.h>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using Core::NamedLock;

// Runs in the child process. Without pause() the function would return and its lock would be
// released by the destructor.
const ChildRole Holder("semaphore-holder", [](const QStringList&) {
    NamedLock lock("shared");
    if (WaitFor(lock.AcquireAsync()))
        ChildRole::Say("holding");
    pause();
});

TEST(NamedLock, ExcludesAnotherProcessUntilThatIsKilled)
{
    ChildProcess holder(Holder);
    ASSERT_TRUE(holder.WaitForOutput("holding"));
    NamedLock lock("shared");

    EXPECT_FALSE(WaitFor(lock.AcquireAsync(50ms)));
    // The wait begins before the kill, so it must notice that the slot becomes free.
    auto waiting = lock.AcquireAsync();
    holder.Kill();
    EXPECT_TRUE(WaitFor(std::move(waiting)));
}

TEST(NamedLock, ExcludesWithinOneProcessAndGivesBackOnlyWhatItHolds)
{
    auto first = std::make_unique<NamedLock>("shared");
    NamedLock second("shared");
    ASSERT_TRUE(WaitFor(first->AcquireAsync(0ms)));

    // Releasing a lock that this instance does not hold must leave the first one's hold intact.
    second.Release();
    EXPECT_FALSE(WaitFor(second.AcquireAsync(0ms)));
    EXPECT_TRUE(WaitFor(NamedLock("other").AcquireAsync(0ms)));

    // A program that the holder starts must not keep the slot.
    const ChildProcess started("sleep", {"600"});
    first.reset();
    EXPECT_TRUE(WaitFor(second.AcquireAsync(0ms)));
}

TEST(NamedLock, AWaitEndsWithItsInstance)
{
    NamedLock holder("shared");
    ASSERT_TRUE(WaitFor(holder.AcquireAsync()));

    // The temporary lock is destroyed at the end of this statement, so its wait fails even though
    // the slot is released right after.
    auto waiting = NamedLock("shared").AcquireAsync();
    holder.Release();
    EXPECT_FALSE(WaitFor(std::move(waiting)));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
