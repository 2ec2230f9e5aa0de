/*
 * Starts the task program as a real process and judges it from outside, by exit code, output,
 * requests to the local server and the resulting background. Settings are written before a start.
 * The expected codes are 0 for a run that succeeds or is skipped, 1 for one that fails or is
 * cancelled, and 2 for wrong arguments.
 */
#include "tasks/PicturesSyncTask.h"
#include "tasks/pipeline/Task.h"
#include "tests/support/MockNetwork.h"
#include "tests/system/SystemFixture.h"

#include <csignal>
#include <list>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace testing;

const QString Sync = "PicturesSyncBackgroundTask";

using ByHand = SystemFixture;

TEST_F(ByHand, TheExitCodeTellsTheOutcomeAndNoBusIsNeeded)
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);

    ChildProcess task(SOLVANE_TASK, {Sync});
    EXPECT_EQ(task.WaitForExit(), 0);
    // Both streams are joined, so this also demands that nothing was written as an error.
    EXPECT_EQ(task.Output() + task.Errors(), Sync + ": Succeeded\n");
    EXPECT_EQ(Background(), Bing());

    EXPECT_EQ(RunByHand({Sync + "_InternetAvailable"}), Sync + "_InternetAvailable: Skipped");
    EXPECT_EQ(RunByHand({"ToastActivationTypeBackgroundTask", "winspotlight-save"}, 1),
              "ToastActivationTypeBackgroundTask: Failed");
    EXPECT_TRUE(RunByHand({"--version"}).startsWith("solvane-task "));
    EXPECT_TRUE(RunByHand({"--help"}).contains(Sync));
    // The last row lacks the argument that the same task was given above: that is wrong use and
    // gives 2, while the run that started and failed gave 1.
    for (const QStringList& wrong : std::vector<QStringList>{
             {}, {"Unknown"}, {Sync + "_Never"}, {Sync, "extra"}, {"ToastActivationTypeBackgroundTask"}})
        EXPECT_EQ(RunByHand(wrong, 2), "");
}

TEST_F(ByHand, AForbiddenMeteredLinkMakesNoRequest)
{
    const MockNetwork network({.metered = true});
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
    Settings::NetworkSettings().SetDoNotUseMeteredConnection(true);

    EXPECT_EQ(RunByHand({Sync}), Sync + ": Succeeded");
    EXPECT_THAT(m_services.Server().Requests(), IsEmpty());

    // The link stays metered, so the second run shows that metering alone does not hold the
    // download back.
    Settings::NetworkSettings().SetDoNotUseMeteredConnection(false);
    m_clock.Advance(16min);
    RunByHand({Sync});
    EXPECT_EQ(Background(), Bing());
}

TEST_F(ByHand, EightRunsStartedAtOnceDownloadOnce)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    // A list builds each process in place and does not move it as more are added.
    std::list<ChildProcess> tasks;
    for (int count = 0; count < 8; ++count)
        tasks.emplace_back(SOLVANE_TASK, QStringList{Sync});

    QStringList outcomes;
    for (ChildProcess& task : tasks) {
        EXPECT_EQ(task.WaitForExit(), 0);
        outcomes << task.Output().trimmed() + task.Errors();
    }
    // Any of the eight may win, so outcomes are counted, not ordered. Errors are part of each
    // text, so a run that reports one fits neither count.
    EXPECT_EQ(outcomes.count(Sync + ": Succeeded"), 1);
    EXPECT_EQ(outcomes.count(Sync + ": Skipped"), 7);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(Background(), Bing());
}

TEST_F(ByHand, ASignalCancelsARunThatWaitsForTheServer)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    // Nothing releases this response, so the run cannot finish its download before the signal.
    m_services.Server().Route(PictureServices::BingPicturePath, {.Sent = Delivery::Held});
    ChildProcess task(SOLVANE_TASK, {Sync});
    // Waiting for the request makes sure that the signal meets a run in mid-download, not one
    // still starting.
    ASSERT_TRUE(Eventually([&] { return Downloads() > 0; }));

    task.Signal(SIGTERM);

    EXPECT_EQ(task.WaitForExit(), 1);
    EXPECT_EQ(task.Output(), Sync + ": Cancelled\n");
    // The child stored this reason, so a cancelled run still records how it ended.
    EXPECT_EQ(Tasks::PicturesSyncTask::Instance().TaskSettings().LastRunEndReason, "Cancelled");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
