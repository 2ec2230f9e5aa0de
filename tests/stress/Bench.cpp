/*
 * Runs the task program as a child process on a prepared profile and judges what each run leaves
 * behind. A round calls Prepare to make work due, Run to start the task under a fault, then the
 * checks, which write their failures to the shared tally and return whether all held. The moved
 * clock decides what is due. The digests in m_userFiles are the baseline for the user's pictures,
 * so they are taken again whenever the bench itself changes those folders.
 */
#include "tests/stress/Bench.h"

#include "data/migration/DataMigrationEngine.h"
#include "platform/desktop/Desktop.h"
#include "platform/graphics/Codecs.h"
#include "platform/settings/StoredData.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileLock.h"
#include "platform/storage/XdgFolders.h"
#include "tests/data/StoredValues.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestAlbum.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Testing.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <sqlite3.h>

namespace Orvinel::SolvaneApp::Testing {

using namespace Data;
using namespace Platform;

const Stage Bench::Sync{"sync", {"PicturesSyncBackgroundTask"}};
const Stage Bench::Slideshow{"slideshow", {"SlideshowBackgroundTask"}};
const Stage Bench::Export{"export", {"ToastActivationTypeBackgroundTask", "bing-save"}};
// Shares its task with Slideshow, so the methods below tell stages apart by their address, not by
// their task. A copy of a stage would match none of them.
const Stage Bench::Migration{"migration", {"SlideshowBackgroundTask"}};

namespace {

constexpr QSize Display(640, 360);
/// The auto-save folder of Bing's pictures, which the user has put a picture of their own in.
constexpr char BingCopies[] = "Bing pictures";

QString Describe(const TaskOutcome& outcome)
{
    return Format("exit code {0}, printed \"{1}\", wrote \"{2}\"", outcome.ExitCode, outcome.Line.trimmed(),
                  outcome.Errors.trimmed().right(400));
}

/// Why the file is no whole picture; empty when it is one.
QString WholenessOf(const QString& path)
{
    const File file(path);
    if (!file.Exists())
        return path + " does not exist";
    try {
        const QByteArray content = ReadPictureFile(file);
        // libjpeg fills a picture that ends early with grey, and only warns.
        if (content.startsWith("\xFF\xD8") && !content.endsWith("\xFF\xD9"))
            return path + " is a JPEG without its end";
        if (DecodeImage(content, {1, 1}).isNull())
            return path + " decodes to nothing";
        return {};
    } catch (const std::exception& error) {
        return path + ": " + MessageOf(error);
    }
}

// Leaves out the files listed in the second argument. They have to be given as absolute paths,
// since the comparison is by exact text.
qint64 SizeOf(const QString& path, const QStringList& left)
{
    qint64 size = 0;
    for (QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         files.hasNext();) {
        files.next();
        if (!left.contains(files.fileInfo().absoluteFilePath()))
            size += files.fileInfo().size();
    }
    return size;
}

} // namespace

// Returns the static stage itself, which the comparisons by address in Prepare and CheckNextRun
// need. An unknown name throws.
const Stage& Bench::StageNamed(const QString& name)
{
    for (const Stage* stage : {&Sync, &Slideshow, &Export, &Migration})
        if (name == stage->Name)
            return *stage;
    throw Exception("There is no stage called " + name);
}

// Builds the profile that all rounds share. The baseline of user files comes last, because both
// pictures made here have to be in it: one missing from it would be taken for a copy that a run
// saved, and its later loss would go unnoticed.
Bench::Bench(class Tally& tally)
    : m_tally(tally)
    , m_clock(MovedClock::Install())
    , m_services(std::make_unique<PictureServices>())
{
    // Tomorrow, since the test server's certificate was not valid before today.
    m_clock.Set(QDateTime(QDate::currentDate().addDays(1), QTime(12, 0)));
    Settings::GeneralSettings().SetDisplaySize(Display);
    TestAlbum::PlayOn(Settings::LockScreenSettings(), SlideshowTimingOption::TwelveHours);
    // The user's own pictures beside the album, and in the folder that the copies go to.
    MakePicture("Pictures/Holiday/Beach.jpg", DrawQuarters(Display));
    MakePicture(Format("Pictures/{0}/Mine.png", QString(BingCopies)), DrawQuarters(Display));
    for (DailySourceSettings* source :
         std::initializer_list<DailySourceSettings*>{&Settings::BingSettings(), &Settings::WinSpotlightSettings()})
        source->SetIsAutoSaveImage(true);
    SetUpSources();
    m_userFiles = UserFiles();
}

void Bench::RenewServices()
{
    // The old services are gone before the new ones start; a plain assignment would have both
    // alive for a moment. References from Services() end here.
    m_services.reset();
    m_services = std::make_unique<PictureServices>();
}

void Bench::SetUpSources()
{
    Settings::BackgroundSettings().Set(TargetRows::Source, PictureSourceOption::Bing);
    Settings::LockScreenSettings().Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
}

void Bench::Prepare(const Stage& stage)
{
    // A day makes the next pictures due, and the 16 minutes pass the quarter of an hour after
    // which a run cut short is tried again. The twelve hours of the slideshow are over as well.
    m_clock.Advance(std::chrono::hours(24) + std::chrono::minutes(16));
    if (&stage == &Slideshow) {
        TestAlbum::PlayOn(Settings::BackgroundSettings(), SlideshowTimingOption::TwelveHours);
        TestAlbum::PlayOn(Settings::LockScreenSettings(), SlideshowTimingOption::TwelveHours);
    } else if (&stage == &Migration) {
        InstallOldProfile();
    } else if (&stage == &Export) {
        // The day's picture has to be there to be saved, and saved once only.
        SetUpSources();
        const TaskOutcome sync = Run(Sync.Task);
        // A failed sync is only recorded here, and the round goes on with what is there.
        if (sync.ExitCode != 0)
            m_tally.Fail("none", "export", "preparing sync", Describe(sync));
        // The sync may already have auto-saved the picture, which would leave the export nothing
        // to do. The user's own file in that folder stays.
        for (const File& file : XdgFolders::Pictures().FolderNamed(BingCopies).Files())
            if (file.Name() != "Mine.png")
                file.Delete();
        // Without a new baseline, the copies deleted above would be reported as lost user files.
        m_userFiles = UserFiles();
    } else {
        SetUpSources();
    }
}

void Bench::InstallOldProfile()
{
    // Version 20 kept its custom pictures loose in the local folder; the migration adopts them.
    StoredData::Clear();
    StoredData::SetVersion(20);
    Store({{"local/GeneralSettings/DisplaySize", Display},
           {"roaming/BackgroundSettings/SelectedOption", 0},
           {"roaming/NetworkSettings/UseWiFiOnly", true}});
    for (const QString& path : {"Custom-Wallpaper.JPG", "custom-lockscreen.jpg", "WinSpotlight/a...jpg"}) {
        const File file(XdgFolders::Local().Path() + '/' + path);
        // The last of the paths lies in a subfolder, which has to exist before the write.
        file.Parent().Create();
        WriteAtomically(file, Encode(DrawQuarters(Display)));
    }
}

TaskOutcome Bench::Run(const QStringList& arguments, const QStringList& environment,
                       std::optional<std::chrono::milliseconds> killAfter)
{
    // The env program takes the leading NAME=value arguments as variables and runs the rest as the
    // command, so the variables have to come first.
    ChildProcess task("env", environment + QStringList{SOLVANE_TASK} + arguments);
    // The wait ends early when the task finishes by itself. With a delay of 200 ms, a task that
    // needs 50 ms has already ended when the kill comes.
    if (killAfter) {
        (void)Eventually([&] { return !task.IsRunning(); }, *killAfter);
        task.Kill();
    }
    // A stalled server costs a time-out of 30 seconds for each try.
    (void)Eventually([&] { return !task.IsRunning(); }, std::chrono::minutes(5));
    const int exitCode = task.WaitForExit();
    return {exitCode, task.Output(), task.Errors()};
}

QString Bench::Preload(const QString& library)
{
    // Keeps what is already preloaded and adds the library after a space: with "a.so" set, "b.so"
    // gives "LD_PRELOAD=a.so b.so". The result has to stay one list element, as the space would
    // otherwise split it.
    return Format("LD_PRELOAD={0} {1}", qEnvironmentVariable("LD_PRELOAD"), library);
}

bool Bench::Check(const QString& fault, const QString& stage)
{
    // The results are kept first so that all three checks run and report; chaining the calls with
    // && would stop at the first failure.
    const bool isSettingsWhole = CheckSettings(fault, stage);
    const bool isDesktopWhole = CheckDesktop(fault, stage);
    return CheckUserFiles(fault, stage) && isSettingsWhole && isDesktopWhole;
}

bool Bench::CheckEnded(const TaskOutcome& outcome, const QString& fault, const QString& stage)
{
    // A run ended by a signal has the exit code -1 and fails here, as does one that printed
    // nothing or more than one line.
    if ((outcome.ExitCode != 0 && outcome.ExitCode != 1) || outcome.Line.count('\n') != 1) {
        m_tally.Fail(fault, stage, "the run ends with its outcome", Describe(outcome));
        return false;
    }
    // "PicturesSyncBackgroundTask: Failed" gives "Failed".
    const QString result = outcome.Line.trimmed().section(": ", 1);
    if ((result == "Failed" || result == "PartiallySucceeded") && outcome.Errors.trimmed().isEmpty()) {
        m_tally.Fail(fault, stage, "a run that does not do its whole work says why", Describe(outcome));
        return false;
    }
    return true;
}

bool Bench::CheckNextRun(const Stage& stage, const QString& fault)
{
    // A run cut short is tried again after a quarter of an hour.
    m_clock.Advance(std::chrono::hours(24) + std::chrono::minutes(16));
    if (&stage == &Migration)
        Store({{"local/TasksSettings/BackgroundTaskSlideshow", SettingValue()}});
    const TaskOutcome outcome = Run(stage.Task);
    // Checked before the outcome is judged, so damage is reported even when the run itself failed.
    bool isWhole = Check(fault, stage.Name);
    if (outcome.ExitCode != 0 || outcome.Line.trimmed() != stage.Task.first() + ": Succeeded") {
        m_tally.Fail(fault, stage.Name, "the next run succeeds", Describe(outcome));
        return false;
    }
    if (&stage == &Migration && StoredData::Version() != DataMigrationEngine::CurrentVersion) {
        m_tally.Fail(fault, stage.Name, "the next run migrates", Format("version {0}", StoredData::Version()));
        isWhole = false;
    }
    for (const Folder& folder :
         {XdgFolders::Local(), XdgFolders::Applied(), XdgFolders::Pictures(), XdgFolders::Configuration()}) {
        // Drafts have hidden names, so the filter has to include hidden files. Only the first one
        // in each folder is reported.
        QDirIterator drafts(folder.Path(), {"*.part"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        if (drafts.hasNext()) {
            m_tally.Fail(fault, stage.Name, "the next run leaves no draft", drafts.next());
            isWhole = false;
        }
    }
    return isWhole;
}

bool Bench::CheckSettings(const QString& fault, const QString& stage)
{
    const QString path = XdgFolders::Configuration().FileNamed("settings.db").Path();
    if (!QFile::exists(path))
        return true;
    sqlite3* database = nullptr;
    QString verdict;
    // Read-only, so the check neither creates nor repairs the database that it judges.
    if (sqlite3_open_v2(path.toUtf8(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        verdict = sqlite3_errmsg(database);
    } else {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK)
            verdict = sqlite3_errmsg(database);
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            verdict += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + ' ';
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    if (verdict.trimmed() == "ok")
        return true;
    m_tally.Fail(fault, stage, "settings.db passes the integrity check", verdict);
    return false;
}

bool Bench::CheckDesktop(const QString& fault, const QString& stage)
{
    // The window, or a run that the agent started, may still be changing a picture: it names its new copy, then
    // removes the one before.
    std::optional<FileLock> unchanging;
    QStringList faults;
    // The lock lives in the optional until the method returns, so the pictures hold still while
    // they are read. If it cannot be had, that is one more fault and the checks go on without it.
    if (!Eventually([&] { return (unchanging = FileLock::TryAcquire(Desktop::Lock)).has_value(); }))
        faults << "a change of picture holds the desktop for a minute";
    for (const auto& file : {m_desktop.Background(), m_desktop.LockScreen()})
        if (file)
            faults << WholenessOf(file->Path());
    for (const char* name : {"background", "lockscreen"}) {
        // A link whose target is gone still counts as a link, and is then reported as a file that
        // does not exist.
        const QFileInfo link(XdgFolders::Applied().FileNamed(name).Path());
        if (link.isSymLink())
            faults << WholenessOf(link.symLinkTarget());
    }
    // Whole pictures gave empty texts, which are no faults.
    faults.removeAll(QString());
    if (faults.isEmpty())
        return true;
    m_tally.Fail(fault, stage, "the desktop shows a whole picture", faults.join("; "));
    return false;
}

bool Bench::CheckUserFiles(const QString& fault, const QString& stage)
{
    const std::map<QString, QByteArray> now = UserFiles();
    QStringList faults;
    for (const auto& [path, digest] : m_userFiles) {
        const auto found = now.find(path);
        if (found == now.end())
            faults << path + " is gone";
        else if (found->second != digest)
            faults << path + " has changed";
    }
    // What came since can only be a copy that a run saved, and it has to be whole.
    for (const auto& [path, digest] : now) {
        if (m_userFiles.contains(path))
            continue;
        if (const QString wholeness = WholenessOf(path); !wholeness.isEmpty())
            faults << wholeness;
    }
    // The new state becomes the baseline even after a failure, so a picture lost in one round is
    // reported there and not again in every later one.
    m_userFiles = now;
    if (faults.isEmpty())
        return true;
    m_tally.Fail(fault, stage, "no user file is changed or lost", faults.join("; "));
    return false;
}

std::map<QString, QByteArray> Bench::UserFiles()
{
    std::map<QString, QByteArray> files;
    for (QDirIterator each(XdgFolders::Pictures().Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         each.hasNext();) {
        const File file(each.next());
        // A killed save leaves its hidden draft, and the next save removes it.
        if (file.Name().startsWith(".solvane-") && file.Name().endsWith(".part"))
            continue;
        files[file.Path()] = QCryptographicHash::hash(file.ReadAll(), QCryptographicHash::Sha256);
    }
    // Unlike the pictures folder, the album is read without its subfolders.
    for (QDirIterator each(Home().FolderNamed("Album").Path(), QDir::Files | QDir::Hidden); each.hasNext();) {
        const File file(each.next());
        files[file.Path()] = QCryptographicHash::hash(file.ReadAll(), QCryptographicHash::Sha256);
    }
    return files;
}

qint64 Bench::ApplicationSize()
{
    const QString usedPictures = XdgFolders::Local().FolderNamed("WinSpotlight").FileNamed("Settings.dat").Path();
    qint64 size = 0;
    for (const Folder& folder : {XdgFolders::Local().Parent(), XdgFolders::LocalCache().Parent(), XdgFolders::State()})
        size += SizeOf(folder.Path(), {usedPictures});
    const QString database = XdgFolders::Configuration().FileNamed("settings.db").Path();
    // SQLite keeps recent changes in the -wal file and its index in -shm, so the main file alone
    // would be too small a measure. A file that does not exist counts as 0 bytes.
    for (const QString& suffix : {"", "-wal", "-shm"})
        size += QFileInfo(database + suffix).size();
    return size;
}

} // namespace Orvinel::SolvaneApp::Testing
