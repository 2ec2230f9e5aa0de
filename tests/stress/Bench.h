#pragma once

#include "data/settings/Settings.h"
#include "platform/base/Text.h"
#include "tests/stress/Tally.h"
#include "tests/support/MovedClock.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TestDesktop.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace Orvinel::SolvaneApp::Testing {

struct TaskOutcome {
    /// -1 when a signal ended it.
    int ExitCode = -1;
    /// What it printed on standard output.
    QString Line;
    QString Errors;
};

/// What a round does to Solvane: a task and how to make work due for it.
struct Stage {
    const char* Name;
    QStringList Task;
};

/// The real programs on one profile, as a user leaves it: the test desktop, the local picture services, a moved
/// clock, an album of their own and the auto-save folder of both daily sources. A round puts a fault on top and asks
/// whether everything held.
class Bench {
public:
    static const Stage Sync;
    static const Stage Slideshow;
    /// Saving the day's Bing picture to the auto-save folder, as a notification's button does.
    static const Stage Export;
    /// A run on a settings.db of an old data version.
    static const Stage Migration;
    static const Stage& StageNamed(const QString& name);

    explicit Bench(Tally& tally);

    class Tally& Results() { return m_tally; }
    MovedClock& Clock() { return m_clock; }
    PictureServices& Services() { return *m_services; }
    /// Replaces the services with new ones, free of the faults and routes of a round.
    void RenewServices();

    /// Puts the profile in the state from which the stage has work to do.
    void Prepare(const Stage& stage);

    /// Runs solvane-task with these variables added to its environment. A given delay kills it at that moment.
    TaskOutcome Run(const QStringList& arguments, const QStringList& environment = {},
                    std::optional<std::chrono::milliseconds> killAfter = {});
    /// The environment that preloads a library beside the moved clock.
    static QString Preload(const QString& library);

    /// The checks that follow each fault; a failure names the fault and the stage. True when all hold.
    bool Check(const QString& fault, const QString& stage);
    /// That a task that met a fault ended as a program should: an outcome line and an exit code of 0 or 1.
    bool CheckEnded(const TaskOutcome& outcome, const QString& fault, const QString& stage);
    /// Lets the work fall due again, runs the stage without a fault, and checks that it succeeded and left everything
    /// whole, without drafts.
    bool CheckNextRun(const Stage& stage, const QString& fault);

    /// The bytes that the application's folders take, apart from the Spotlight pictures already used.
    static qint64 ApplicationSize();

private:
    void SetUpSources();
    void InstallOldProfile();
    bool CheckSettings(const QString& fault, const QString& stage);
    bool CheckDesktop(const QString& fault, const QString& stage);
    bool CheckUserFiles(const QString& fault, const QString& stage);
    static std::map<QString, QByteArray> UserFiles();

    class Tally& m_tally;
    MovedClock& m_clock;
    std::unique_ptr<PictureServices> m_services;
    TestDesktop m_desktop;
    std::map<QString, QByteArray> m_userFiles;
};

} // namespace Orvinel::SolvaneApp::Testing
