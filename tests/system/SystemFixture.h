#pragma once

#include "data/settings/Settings.h"
#include "tests/agent/AgentFixture.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TestAlbum.h"
#include "tests/support/TestDesktop.h"

namespace Orvinel::SolvaneApp::Testing {

/// The real programs on a desktop, against the local picture services, at noon. The journal holds the outcome of each
/// run that the agent has started. The user has never opened the window.
class SystemFixture : public AgentFixture {
protected:
    SystemFixture()
    {
        InstallTask(Format(R"(exec '{0}' "$@" >> "$HOME/journal")", QString(SOLVANE_TASK)));
        // Tomorrow, since the test server's certificate was not valid before today.
        m_clock.Set(QDateTime(QDate::currentDate().addDays(1), QTime(12, 0)));
    }

    /// Runs solvane-task by hand, and gives the line that it prints.
    static QString RunByHand(const QStringList& arguments, int exitCode = 0)
    {
        ChildProcess task(SOLVANE_TASK, arguments);
        EXPECT_EQ(task.WaitForExit(), exitCode) << qPrintable(task.Errors());
        return task.Output().trimmed();
    }

    /// Runs the task until just before that many of its lasting changes. False when it ends before.
    static bool RunUntilKilled(const QString& name, int step)
    {
        const QString preload =
            Format("LD_PRELOAD={0} {1}", qEnvironmentVariable("LD_PRELOAD"), QString(SOLVANE_SUDDEN_DEATH));
        ChildProcess task("env", {preload, Format("SOLVANE_DIE_AT_STEP={0}", step), SOLVANE_TASK, name});
        return task.WaitForExit() == -1;
    }

    QString Background() const { return PictureServices::Shown(m_desktop.Background()); }
    QString LockScreen() const { return PictureServices::Shown(m_desktop.LockScreen()); }
    static QString Bing(int daysAgo = 0) { return PictureServices::BingLandscape(daysAgo).Name; }
    size_t Downloads() { return m_services.Server().Requests(PictureServices::BingPicturePath).size(); }

    PictureServices m_services;
    const TestDesktop m_desktop;
    Data::TargetSettings& m_background = Data::Settings::BackgroundSettings();
    Data::TargetSettings& m_lockscreen = Data::Settings::LockScreenSettings();
};

} // namespace Orvinel::SolvaneApp::Testing
