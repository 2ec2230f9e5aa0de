/*
 * Runs the data migration one version at a time over small hand-made stores and checks what is
 * left behind. Most cases are table rows: Store() writes the rows of Before, MigrateTo() lets the
 * engine run the steps of that version, and then either the stored result or the exception and its
 * error report is compared. The remaining tests cover effects outside the settings, namely files
 * in the picture cache, registered tasks and file changes that were still pending. The stored data
 * version and the telemetry recorder are the state that fixture, helpers and engine share.
 */
#include "data/migration/DataMigrationEngine.h"
#include "data/migration/PendingFileChanges.h"
#include "data/settings/SettingsEvents.h"
#include "platform/background/TaskRegistrations.h"
#include "platform/settings/StoredData.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "tests/data/StoredRows.h"
#include "tests/data/StoredValues.h"
#include "tests/support/TelemetryRecorder.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Platform;
using namespace testing;
using Record = SettingRecord;

// A null value, which is also what a missing key reads as, so in an expectation it demands that
// nothing is stored there. This and the constants below must stay above the case tables: objects
// in one file are initialized from top to bottom, and the tables copy them.
const SettingValue Absent;
const QString Background = "local/BackgroundSettings/";
const QString LockScreen = "local/LockscreenSettings/";
const QString Bing = "local/BingSettings/";
const QString RoamingBing = "roaming/BingSettings/";
const QString Spotlight = "local/WinSpotlightSettings/";
// Version 40 changes a run record under this prefix without regard to case: the entry point
// Tasks.SERVICINGCompleteBackgroundTask becomes Tasks.UpdatedBackgroundTask, and the record moves
// to the key BackgroundTaskUpdated.
const QString Tasks = "local/TasksSettings/";
const QString Page = "local/PageState/ShellPageSelectedSettings";
// Version 15 chooses between these two by shape alone: 2560 by 1440 becomes Landscape, and the
// square 1000 by 1000 becomes Portrait, so the width must exceed the height to count as landscape.
constexpr QSize Landscape(1920, 1080);
constexpr QSize Portrait(1080, 1920);

Record SpotlightAt(const char* address, const char* landscapeAddress)
{
    return {{"PictureType", 1}, {"DefaultPictureUri", address}, {"DefaultLandscapePictureUri", landscapeAddress}};
}

/// Runs the steps of that one version.
void MigrateTo(uint32_t version)
{
    std::vector<DataMigration> versions = MigrationVersions();
    std::erase_if(versions, [&](const DataMigration& other) { return other.AppVersion != version; });
    // The store must look one version older than the step, or the engine would not see it as due.
    // The subtraction is unsigned, so version has to be at least 1.
    StoredData::SetVersion(version - 1);
    WaitFor(DataMigrationEngine::MigrateAsync(versions));
}

// After names just the keys and record fields that a case is about. A row that the step should
// remove has to be listed there as Absent.
struct StepCase {
    const char* Name;
    uint32_t Version;
    StoredValues Before;
    StoredValues After;
};

// Several rows pair a value that must change with a near miss that must not. In version 8 the text
// "never" becomes the first day of 1970, while a real date 1,000,000 seconds later, on 12 January,
// stays. In version 37 the background has no RoamingState and keeps its roaming copy, whereas Bing
// has it set to false and keeps the local one. Version 45 likewise resets 9999 to 0 in the roaming
// copy and leaves the local 9999 alone.
const StepCase StepCases[] = {
    {"AnEmptyPictureUriTakesTheDefaultOneAlong",
     4,
     {{LockScreen + "CurrentImage", Record{{"PictureUri", " "}, {"DefaultPictureUri", "x"}}}},
     {{LockScreen + "CurrentImage", Record{{"PictureUri", Absent}, {"DefaultPictureUri", Absent}}}}},
    {"OnlyAMissingLastRunIsRepaired",
     8,
     {{Tasks + "BackgroundTaskSlideshow", Record{{"LastRun", "never"}}},
      {Tasks + "BackgroundTaskPreInstalled", Record{{"LastRun", QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC)}}}},
     {{Tasks + "BackgroundTaskSlideshow", Record{{"LastRun", QDate(1970, 1, 1).startOfDay(Qt::UTC)}}},
      {Tasks + "BackgroundTaskPreInstalled", Record{{"LastRun", QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC)}}}}},
    {"AlbumsKeepTheirEmptyPiecesAndBlankOnesGo",
     11,
     {{Background + "SlideshowDirectory", "/a;;/b;"},
      {LockScreen + "SlideshowDirectory", "   "},
      {LockScreen + "SlideshowTokenDirectories", "T"}},
     {{Background + "SlideshowDirectories", "/a;;/b;"},
      {Background + "SlideshowDirectory", Absent},
      {LockScreen + "SlideshowDirectories", Absent},
      {LockScreen + "SlideshowTokenDirectories", Absent}}},
    {"WithoutOldBingKeysOnlyTheRegionIsWritten",
     12,
     {{Bing + "CurrentImage", Record{{"Id", 1}}}, {Bing + "AutosaveImagesDirectory", "/saved"}, {Page, 7}},
     {{Bing + "CurrentImage", Absent},
      {Bing + "AutosaveImagesDirectory", Absent},
      {RoamingBing + "IsAutosaveImage", Absent},
      {RoamingBing + "RegionalDailyImagesSource", 0},
      {Page, 7}}},
    {"EveryPictureWasBingsOnce",
     13,
     {{Background + "CurrentImage", Record{{"PictureType", 1}, {"Description", "kept"}}}},
     {{Background + "CurrentImage", Record{{"PictureType", 0}, {"Description", "kept"}}}}},
    {"TheBingTasksRecordReplacesTheNewOne",
     14,
     {{Tasks + "BackgroundTaskSyncDailyBingImage", Record{{"Id", 1}}},
      {Tasks + "BackgroundTaskSyncDailyPictures", Record{{"Id", 2}}}},
     {{Tasks + "BackgroundTaskSyncDailyBingImage", Absent},
      {Tasks + "BackgroundTaskSyncDailyPictures", Record{{"Id", 1}}}}},
    {"TheNativeSizeFollowsTheOrientation",
     15,
     {{Background + "CurrentImage", Record{{"PictureType", 1}, {"OptimalPictureSize", QSize(2560, 1440)}}},
      {LockScreen + "CurrentImage", Record{{"PictureType", 0}, {"OptimalPictureSize", Landscape}}},
      {Spotlight + "CurrentImage", Record{{"OptimalPictureSize", QSize(1000, 1000)}}}},
     {{Background + "CurrentImage", Record{{"NativePictureSize", Landscape}}},
      {LockScreen + "CurrentImage", Record{{"NativePictureSize", Absent}}},
      {Spotlight + "CurrentImage", Record{{"NativePictureSize", Portrait}}}}},
    {"PictureIdsComeFromTheAddresses",
     21,
     {{Background + "CurrentImage", SpotlightAt("https://host/abc/photo.jpg", "https://host/x/y/RE1abc?ver=1")},
      {LockScreen + "CurrentImage", SpotlightAt("https://host/photo.jpg", "http://host/abc/photo.jpg")}},
     {{Background + "CurrentImage", Record{{"PictureIds", "abc;RE1abc"}}},
      {LockScreen + "CurrentImage", Record{{"PictureIds", "1;1"}}}}},
    {"PictureIdsThatAreThereStay",
     21,
     {{Background + "CurrentImage", Record{{"PictureType", 1}, {"PictureIds", "a;b"}}}},
     {{Background + "CurrentImage", Record{{"PictureIds", "a;b"}}}}},
    {"TileBecomesFillAndCenterStays",
     29,
     {{"roaming/BackgroundSettings/PictureFitOption", 3}, {"roaming/LockscreenSettings/PictureFitOption", 4}},
     {{"roaming/BackgroundSettings/PictureFitOption", 0}, {"roaming/LockscreenSettings/PictureFitOption", 4}}},
    {"OnlyAnUnreachableAutoSavePathIsForgotten",
     30,
     {{Bing + "AutosaveImagesDirectory", "/"}, {Spotlight + "AutosaveImagesDirectory", "/no/such/folder"}},
     {{Bing + "AutosaveImagesDirectory", "/"}, {Spotlight + "AutosaveImagesDirectory", Absent}}},
    {"LocalPicturesTakeTheDisplaySize",
     32,
     {{Background + "CurrentLocalImage", Record{{"PictureType", 2}, {"OptimalPictureSize", Portrait}}},
      {LockScreen + "CurrentLocalImage", Record{{"PictureType", 0}}}},
     {{Background + "CurrentLocalImage", Record{{"OptimalPictureSize", Landscape}}},
      {LockScreen + "CurrentLocalImage", Record{{"OptimalPictureSize", Absent}}}}},
    {"AnUnknownPageNameStays", 35, {{Page, "m_donation"}}, {{Page, "m_donation"}}},
    {"OnlyTheCopyNotInUseIsCleared",
     37,
     {{Background + "SelectedOption", 1},
      {"roaming/BackgroundSettings/SelectedOption", 2},
      {RoamingBing + "RoamingState", false},
      {RoamingBing + "RegionalDailyImagesSource", 3},
      {Bing + "RegionalDailyImagesSource", 4},
      {Spotlight + "RegionalDailyImagesSource", 5},
      {Spotlight + "IsAutosaveImage", true},
      {"local/NetworkSettings/DoNotUseCellularConnection", true}},
     {{Background + "SelectedOption", Absent},
      {"roaming/BackgroundSettings/SelectedOption", 2},
      {RoamingBing + "RegionalDailyImagesSource", Absent},
      {Bing + "RegionalDailyImagesSource", 4},
      {Spotlight + "RegionalDailyImagesSource", 5},
      {Spotlight + "IsAutosaveImage", Absent},
      {"local/NetworkSettings/DoNotUseCellularConnection", Absent}}},
    {"OnlyMissingSizesAreFilledIn",
     38,
     {{Spotlight + "OptimalPictureSize", QSize(900, 900)},
      {Spotlight + "CurrentImage", Record{{"PictureSize", Absent}, {"NativePictureSize", Landscape}}},
      {Background + "CurrentImage", Record{{"PictureType", 0}}}},
     {{Spotlight + "CurrentImage", Record{{"PictureSize", Portrait}, {"NativePictureSize", Landscape}}},
      {Background + "CurrentImage", Record{{"PictureSize", Absent}}}}},
    {"ARunRecordWithoutANameMovesToo",
     40,
     {{Tasks + "BackgroundTaskServicing", Record{{"EntryPoint", "Tasks.SERVICINGCompleteBackgroundTask"}}}},
     {{Tasks + "BackgroundTaskServicing", Absent},
      {Tasks + "BackgroundTaskUpdated", Record{{"EntryPoint", "Tasks.UpdatedBackgroundTask"}}}}},
    {"TheOldPictureKeyWins",
     43,
     {{LockScreen + "CurrentBingImage", Record{{"Id", 1}}}, {LockScreen + "CurrentImage", Record{{"Id", 2}}}},
     {{LockScreen + "CurrentBingImage", Absent}, {LockScreen + "CurrentImage", Record{{"Id", 1}}}}},
    {"TheRetiredRegionIsResetInTheCopyInUse",
     45,
     {{RoamingBing + "RegionalDailyImagesSource", 9999}, {Bing + "RegionalDailyImagesSource", 9999}},
     {{RoamingBing + "RegionalDailyImagesSource", 0}, {Bing + "RegionalDailyImagesSource", 9999}}},
};

struct FailureCase {
    const char* Name;
    uint32_t Version;
    StoredValues Before;
    Properties Report;
};

// Each row holds data that its step can't use, for example a number where a flag or a record
// belongs, or an address without a host. Report values are compared as text: a stored 1 appears as
// "1", a present record as "True", and a record of two fields as a count of "2".
const FailureCase FailureCases[] = {
    {"BingFlag",
     12,
     {{RoamingBing + "IsAutosaveBingImage", 1}, {RoamingBing + "CurrentBingImage", Record{{"Id", 1}}}},
     {{"StepName", "BingMigration"}, {"IsAutosaveBingImage", "1"}, {"HasCurrentBingImage", "True"}}},
    {"RunRecord", 14, {{Tasks + "BackgroundTaskSyncDailyBingImage", 1}}, {{"StepName", "TasksMigration"}}},
    {"RelativeAddress",
     21,
     {{Spotlight + "CurrentImage", SpotlightAt("photo.jpg", "https://host/a/b")}},
     {{"StepName", "WinSpotlightMigration"},
      {"StepRevision", "2"},
      {"WinSpotlightCurrentImage.DefaultPictureUri", "photo.jpg"}}},
    {"UnreadableDailyPicture",
     21,
     {{Bing + "CurrentImage", Record{{"Title", "sea"}, {"Description", ""}}}},
     {{"StepName", "PostMigration"},
      {"BingPicture.PropertiesCount", "2"},
      {"WinSpotlightPicture.PropertiesCount", "0"},
      {"BingCurrentImage.Title", "sea"}}},
    {"WiFiRule",
     27,
     {{"roaming/NetworkSettings/UseWiFiOnly", "yes"}},
     {{"StepName", "NetworkMigration"}, {"UseWiFiOnly", "yes"}}},
    {"UnreadableLocalPicture",
     28,
     {{LockScreen + "CurrentLocalImage", Record{{"Title", "sea"}}}},
     {{"StepId", "2f2cf339-e840-436a-a258-e256b1bd88db"}, {"L.CLI.Title", "sea"}}},
    {"PictureType",
     38,
     {{LockScreen + "CurrentImage", Record{{"PictureType", "one"}}}},
     {{"StepName", "LockscreenMigration"}, {"CurrentImage.PictureType", "one"}}},
};

class MigrationSteps : public Test {
protected:
    Folder m_spotlightCache = XdgFolders::Local().FolderNamed("WinSpotlight");
    // As a member it is installed before the test body starts, so reports from the first migration
    // are caught.
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();

    QStringList CacheAfterRepairing(const QStringList& names) const
    {
        // Create() is called again for each file, so it has to accept a folder that already
        // exists.
        for (const QString& name : names)
            WriteAtomically(m_spotlightCache.Create().FileNamed(name), "picture");
        MigrateTo(22);
        return m_spotlightCache.List().FileNames;
    }
};

class OneVersion : public MigrationSteps, public WithParamInterface<StepCase> {};
class UnusableData : public MigrationSteps, public WithParamInterface<FailureCase> {};

} // namespace

TEST_P(OneVersion, LeavesItsForm)
{
    Store(GetParam().Before);
    MigrateTo(GetParam().Version);
    ExpectStored(GetParam().After);
    // The right rows alone aren't enough, because the engine can report DME001, recover and still
    // finish, as the test with the taken name shows.
    EXPECT_THAT(m_telemetry.ErrorCodes(), Not(Contains("DME001")));
}

INSTANTIATE_TEST_SUITE_P(MigrationSteps, OneVersion, ValuesIn(StepCases), RowName);

TEST_P(UnusableData, IsFatalAndStandsInTheReport)
{
    Store(GetParam().Before);
    const QStringList before = StoredRows();
    EXPECT_THROW(MigrateTo(GetParam().Version), FatalDataMigrationException);
    // A step that fails halfway must leave no partial changes, so the rows have to equal those
    // listed before the run.
    EXPECT_THAT(StoredRows(), ContainerEq(before));
    for (const auto& [name, value] : GetParam().Report)
        EXPECT_EQ(m_telemetry.LastError("DME001").Get(name), value) << qPrintable(name);
}

INSTANTIATE_TEST_SUITE_P(MigrationSteps, UnusableData, ValuesIn(FailureCases), RowName);

TEST_F(MigrationSteps, DoubledDotsInPictureNamesAreRepairedInOnePass)
{
    // One dot is taken away per name and the result isn't looked at again, so a...jpg ends as
    // a..jpg. The extension is matched in either case, which repairs c..JPG, but b..gif is left as
    // it is.
    EXPECT_THAT(CacheAfterRepairing({"a...jpg", "b..gif", "c..JPG", "d.png"}),
                UnorderedElementsAre("a..jpg", "b..gif", "c.JPG", "d.png"));
    EXPECT_THAT(StoredRows(), IsEmpty());
}

TEST_F(MigrationSteps, ATakenNameEndsTheRepairButNotTheMigration)
{
    // Repairing b..png would need the name b.png, which is taken. The pass stops there: a..png was
    // already renamed, and c..png is never reached.
    EXPECT_THAT(CacheAfterRepairing({"a..png", "b..png", "b.png", "c..png"}),
                UnorderedElementsAre("a.png", "b..png", "b.png", "c..png"));
    EXPECT_EQ(m_telemetry.LastError("DME001").Get("MigrationRecoveryState"), "Success");
    // The list held version 22 alone, yet the store ends at 45, so the failed repair doesn't hold
    // back the version.
    EXPECT_EQ(StoredData::Version(), 45U);
}

TEST_F(MigrationSteps, TheFoldersOfTheSpotlightAddressCountAsUsed)
{
    Store({{Spotlight + "CurrentImage", SpotlightAt("https://host/x/y/RE1abc", "")}});
    MigrateTo(23);
    // Only the folders between host and last segment are noted, here x/y, after a leading
    // semicolon.
    EXPECT_EQ(m_spotlightCache.FileNamed("Settings.dat").ReadAll(), ";x/y");
}

TEST_F(MigrationSteps, TheServicingTaskIsUnregisteredEvenWithoutARecord)
{
    // The task is registered but no run record is stored for it, so the step can't rely on the
    // record to find it.
    TaskRegistrations::Register({"ServicingCompleteBackgroundTask", "Old", RunTrigger::Every(15min)});
    MigrateTo(40);
    EXPECT_THAT(TaskRegistrations::All(), IsEmpty());
}

TEST_F(MigrationSteps, FileChangesThatWereLeftOverAreMadeButNeverOutsideTheLocalFolder)
{
    const File inside = XdgFolders::Local().FileNamed("old.jpg");
    const File outside = XdgFolders::Local().Parent().FileNamed("other.jpg");
    for (const File& file : {inside, outside}) {
        WriteAtomically(file, "picture");
        PendingFileChanges::Delete(file);
    }
    // No step is due at version 45, so what happens below comes from the pending changes alone.
    StoredData::SetVersion(45);

    WaitFor(DataMigrationEngine::MigrateAsync());
    EXPECT_FALSE(inside.Exists());
    EXPECT_TRUE(outside.Exists());
    // The change outside the local folder is dropped as well as refused; otherwise it would come
    // up again on the next run.
    EXPECT_FALSE(PendingFileChanges::Any());
}

} // namespace Orvinel::SolvaneApp::Testing
