/*
 * Drives a gate that lets one request through at a time, with each request played by a coroutine
 * that logs its name once it has a turn and "done" after its work on the pool. The log then proves
 * the order of the turns and which requests were dropped, and the fake clock's record proves the
 * pauses between them. The fixture holds the gate in an optional, so a test can destroy it while
 * requests still wait.
 */
#include "personalization/UpdateGate.h"

#include "tests/support/FakeClock.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {

namespace {

using testing::ElementsAre;
using enum App::UpdateGate::Kind;

class UpdateGate : public testing::Test {
protected:
    QCoro::Task<> RequestAsync(App::UpdateGate::Kind kind, QString name)
    {
        // The turn is a local, so it is held until the coroutine ends, also when it ends by the
        // exception below.
        const auto turn = co_await m_gate->EnterAsync(kind);
        if (!turn)
            co_return;
        m_log << name;
        co_await RunOnPool([] {});
        m_log << "done";
        if (name == "failing")
            throw Exception("It failed.");
    }

    static bool Settles()
    {
        return Eventually([] { return DetachedTaskCount() == 0; });
    }

    const FakeClock& m_clock = FakeClock::Install();
    std::optional<App::UpdateGate> m_gate{std::in_place};
    QStringList m_log;
};

TEST_F(UpdateGate, OneRunsAndOneOfEachKindWaits)
{
    RunDetached(RequestAsync(PictureUpdate, "failing"));
    RunDetached(RequestAsync(CacheRefresh, "cache"));
    RunDetached(RequestAsync(PictureUpdate, "picture"));
    RunDetached(RequestAsync(PictureUpdate, "dropped"));
    RunDetached(RequestAsync(CacheRefresh, "dropped"));
    ASSERT_TRUE(Settles());
    WaitFor(RequestAsync(PictureUpdate, "later"));

    EXPECT_THAT(m_log, ElementsAre("failing", "done", "cache", "done", "picture", "done", "later", "done"));
    // Four requests run, yet just two delays are expected, as many as there were requests that had
    // to wait and were kept.
    EXPECT_THAT(m_clock.Delays(), ElementsAre(200ms, 200ms));
}

TEST_F(UpdateGate, AWaitingRequestOutlivesTheGateAndALateOneIsDropped)
{
    RunDetached(RequestAsync(PictureUpdate, "first"));
    RunDetached(RequestAsync(PictureUpdate, "waiting"));
    m_gate->Close();
    RunDetached(RequestAsync(CacheRefresh, "late"));
    m_gate.reset();

    ASSERT_TRUE(Settles());
    EXPECT_THAT(m_log, ElementsAre("first", "done", "waiting", "done"));
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
