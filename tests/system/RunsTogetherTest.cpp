#include "tasks/PicturesSyncTask.h"
#include "tasks/pipeline/Task.h"
#include "tests/system/SystemFixture.h"

#include <list>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace testing;
using namespace std::chrono_literals;

const QString Sync = "PicturesSyncBackgroundTask";

struct TogetherCase {
    const char* Name;
    int Runs;
    /// Each run but the first starts a day after the one before has passed the gate, so that they all do the work
    /// at once and each finds a newer picture than those still at work. Otherwise they all start at once, and the
    /// gate lets one through.
    bool IsEachADayLater;
};

const TogetherCase TogetherCases[] = {
    {"TwentyFiveAtOnce", 25, false},
    {"SixEachADayLater", 6, true},
};

class SyncsTogether : public SystemFixture, public WithParamInterface<TogetherCase> {
protected:
    SyncsTogether()
    {
        m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
        m_lockscreen.Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
    }
};

TEST_P(SyncsTogether, EndWithTheirOutcomeAndSayWhyTheyFell)
{
    const auto& task = Tasks::PicturesSyncTask::Instance();
    std::list<ChildProcess> runs;
    for (int started = 0; started < GetParam().Runs; ++started) {
        const QDateTime before = task.TaskSettings().LastRun;
        runs.emplace_back(SOLVANE_TASK, QStringList{Sync});
        if (!GetParam().IsEachADayLater)
            continue;
        const bool hasPassed =
            Eventually([&] { return !runs.back().IsRunning() || task.TaskSettings().LastRun != before; });
        EXPECT_TRUE(hasPassed) << "run " << started << " never reached the gate";
        m_clock.Advance(24h + 16min);
    }

    QStringList outcomes;
    for (ChildProcess& run : runs) {
        const int exitCode = run.WaitForExit();
        const QString line = run.Output().trimmed();
        ASSERT_THAT(line.toStdString(), StartsWith((Sync + ": ").toStdString())) << qPrintable(run.Errors());
        const QString outcome = line.section(": ", 1);
        outcomes << outcome;
        EXPECT_EQ(exitCode, outcome == "Failed" || outcome == "Cancelled" ? 1 : 0) << qPrintable(line);
        if (outcome == "Failed" || outcome == "PartiallySucceeded")
            EXPECT_THAT(run.Errors().trimmed().toStdString(), Not(IsEmpty())) << qPrintable(line);
    }
    EXPECT_THAT(outcomes, Contains(QString("Succeeded")));
    // The runs that the gate turned away are neither failures nor work done twice.
    if (!GetParam().IsEachADayLater)
        EXPECT_EQ(outcomes.count("Skipped"), GetParam().Runs - 1) << qPrintable(outcomes.join(", "));
    EXPECT_THAT(Background().toStdString(), Not(IsEmpty()));
    EXPECT_THAT(LockScreen().toStdString(), Not(IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(Runs, SyncsTogether, ValuesIn(TogetherCases), RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
