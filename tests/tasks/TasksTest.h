#pragma once

#include "data/settings/Settings.h"
#include "tasks/Startup.h"
#include "tasks/pipeline/TaskRun.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {

/// The layers started as in `solvane-task`, at noon on a clock that stands still.
class TasksTest : public testing::Test {
protected:
    TasksTest() { Tasks::Startup::InitializeProcess(Core::TelemetrySource::BackgroundTask, "Test"); }

    /// A moment given as "07:00", "07:00:30" or, relative to the day on which the clock starts, "-1 07:00".
    static QDateTime At(const QString& moment)
    {
        const QStringList pieces = moment.split(' ');
        const int days = pieces.size() > 1 ? pieces.first().toInt() : 0;
        return {QDate(2026, 3, 10).addDays(days), QTime::fromString(pieces.last(), Qt::ISODate), Qt::UTC};
    }

    /// Takes the task through one whole run.
    static Tasks::RunOutcome RunTask(const Tasks::Task& task, const QString& suffix = {}, const QString& argument = {})
    {
        return WaitFor(std::make_shared<Tasks::TaskRun>(task, Tasks::RunRequest{task.Policy().Name + suffix, argument})
                           ->RunAsync());
    }

    static QStringList RegistrationNames()
    {
        QStringList names;
        for (const auto& registration : Platform::TaskRegistrations::All())
            names << registration.Name;
        return names;
    }

    FakeClock& m_clock = FakeClock::Install("2026-03-10T12:00:00Z");
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
    Data::TargetSettings& m_background = Data::Settings::BackgroundSettings();
    Data::TargetSettings& m_lockscreen = Data::Settings::LockScreenSettings();
    Data::BingSettings& m_bing = Data::Settings::BingSettings();
};

} // namespace Orvinel::SolvaneApp::Testing
