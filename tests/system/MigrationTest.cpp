/*
 * Installs stored data of earlier versions, runs the slideshow task on it and compares the
 * resulting rows and files with those expected. A profile is built from the running fixture,
 * written by Install, brought up to date by Migrate and then checked through ExpectStored and
 * Files. Other tests make a step fail, cancel the run or kill it at successive points, and check
 * that the old data survives or that the next run completes the work. They share one store and one
 * local folder, which is why a profile has to be installed before the task starts.
 */
#include "platform/background/TaskRegistrations.h"
#include "platform/settings/StoredData.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "tests/data/StoredRows.h"
#include "tests/data/StoredValues.h"
#include "tests/support/TestPictures.h"
#include "tests/system/SystemFixture.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <csignal>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using namespace testing;
using Record = SettingRecord;

constexpr char Task[] = "SlideshowBackgroundTask";
constexpr QSize Display(640, 360);
constexpr QSize FullHd(1920, 1080);
// Stands for a missing value: in data to store it takes the row away, and in expected data it asks
// for the row or entry to be gone.
const SettingValue Absent;

/// Stored data of an earlier version, and what is to become of it.
struct Profile {
    // Install writes this number as the version of the store. 0 is the state of a new
    // installation, for which no step runs.
    uint32_t Version;
    StoredValues Before;
    /// Pictures, by their paths in the local folder.
    QStringList FilesBefore;
    // Names just the rows that matter to the case; other rows may exist without failing it.
    StoredValues After;
    /// In these names "*" stands for the id of the local folder.
    QStringList FilesAfter;
};

class OldProfile : public SystemFixture {
public:
    /// A daily picture's record: the entries that every version had, and these.
    static Record Daily(const Record& entries, std::chrono::hours expiredFor = -12h)
    {
        // A positive expiredFor puts the end in the past and a negative one in the future: 47h
        // means that the picture ran out 47 hours ago, and the default of -12h that it has twelve
        // hours left. The start is one day before the end in either case.
        const QDateTime end = Clock::Now().addSecs(-std::chrono::seconds(expiredFor).count());
        Record record{{"StartDate", end.addDays(-1)}, {"EndDate", end}, {"HasNotificationHint", false}};
        // The given entries are set last, so a caller can replace one of the three common ones.
        for (const auto& [key, value] : entries)
            record.Set(key, value);
        return record;
    }

    // Not static, unlike Daily, because the address in the record depends on the server of the
    // running fixture.
    Record BingOfVersion13(std::chrono::hours expiredFor = -12h)
    {
        return Daily({{"PictureType", 0},
                      {"DefaultPictureUri", Address("/old/Sea_1920x1080.jpg")},
                      {"PictureSize", FullHd},
                      {"OptimalPictureSize", FullHd}},
                     expiredFor);
    }

    // Turns a path into a full address on the fixture's own server, so a run that fetches an old
    // picture gets the reply routed in the constructor.
    QString Address(const QString& path) { return m_services.Server().Url(path).toString(); }

protected:
    // The plain blue picture can be told from the four quarters that Install writes to disk, so a
    // test can see whether a picture was fetched or taken from an old file.
    OldProfile() { m_services.Server().Route("/old/", TestResponse::Jpeg(Encode(DrawPlain(FullHd, Qt::blue)))); }

    static void Install(const Profile& profile)
    {
        // Clearing comes first, so that rows left by an earlier run cannot mix with the profile
        // when a test installs it repeatedly.
        StoredData::Clear();
        StoredData::SetVersion(profile.Version);
        // Stored before the profile's own rows, so a profile that names a display size of its own
        // would win.
        Store({{"local/GeneralSettings/DisplaySize", Display}});
        Store(profile.Before);
        for (const QString& path : profile.FilesBefore) {
            const File file(XdgFolders::Local().Path() + '/' + path);
            // Paths may contain folders, as in "WinSpotlight/b..jpg", and the folder has to exist
            // before the file can be written.
            file.Parent().Create();
            // Each file gets the same picture, already at display size, whatever its name says.
            // The last test looks for these quarters to prove that a copy is whole.
            WriteAtomically(file, Encode(DrawQuarters(Display)));
        }
    }

    static void Migrate()
    {
        // Without its record the task is due at once.
        Store({{"local/TasksSettings/BackgroundTaskSlideshow", Absent}});
        EXPECT_EQ(RunByHand({Task}), "SlideshowBackgroundTask: Succeeded");
        // 45 is the current version of the stored data. It also stands in the test that goes
        // through every version, so a new version has to change both places.
        EXPECT_EQ(StoredData::Version(), 45U);
    }

    static QStringList Files()
    {
        const QDir local(XdgFolders::Local().Path());
        const QString folderId = XdgFolders::Local().FileNamed("any").ParentId();
        QStringList paths;
        // Hidden too, for the drafts of a copy that was cut short.
        for (QDirIterator files(local.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();)
            paths << local.relativeFilePath(files.next()).replace(folderId, "*");
        // QDirIterator promises no order, so sorting makes the list, and any failure message, the
        // same each time.
        paths.sort();
        return paths;
    }

    /// The settings, apart from the moments in them and from the record of the run.
    static QStringList Outcome()
    {
        // Reading stores this default, and only a run that still has a picture to render has read it.
        Data::Settings::BackgroundSettings().Get(Data::TargetRows::FillColor);

        // Matches from the date up to the next double quote, so "2024-05-06T07:08:09Z" becomes ""
        // and the rest of the row stays. Without this, two runs at different times could never
        // compare equal.
        static const QRegularExpression Moment(R"(\d{4}-\d\d-\d\dT[^"]*)");
        QStringList rows = StoredRows().replaceInStrings(Moment, "");
        // The slash before the name and the space after it keep rows whose names merely begin or
        // end alike.
        rows.removeIf([](const QString& row) { return row.contains("/BackgroundTaskSlideshow "); });
        return rows;
    }
};

// Covers rows that are renamed, moved between roaming and local, converted or dropped, in one pass
// from version 1 to the current form.
Profile FirstVersion(OldProfile& test)
{
    const QString address = test.Address("/old/Sea_1920x1080.jpg");
    // The same old record is stored in three places, and all three are expected to end as the
    // current record below.
    const Record old = OldProfile::Daily({{"PictureUri", address},
                                          {"PicturePreviewUri", address},
                                          {"PictureSize", FullHd},
                                          {"Copyright", "The sea"},
                                          {"CopyrightLink", "https://example.org/sea"}});
    const Record current{{"PictureType", 0},
                         {"DefaultPictureUri", address},
                         {"OptimalPictureSize", FullHd},
                         {"Description", "The sea"},
                         {"DescriptionLink", "https://example.org/sea"},
                         {"PictureUri", Absent},
                         {"PicturePreviewUri", Absent},
                         {"Copyright", Absent},
                         {"CopyrightLink", Absent}};
    // Some values change along with their names or places: PictureFitOption goes from 5 to 0 and
    // the selected page from 3 to 1. The old files under ApplicationInsights and Feedback must be
    // gone, while the two files under Bing are new, since none were installed there.
    return {.Version = 1,
            .Before = {{"roaming/BingSettings/CurrentBingImage", old},
                       {"roaming/BingSettings/IsAutosaveBingImage", true},
                       {"roaming/BingSettings/IsAppTileUseDailyBingImage", false},
                       {"roaming/BingSettings/AutosaveBingImagesDirectory", Home().Path()},
                       {"roaming/BingSettings/RegionalDailyBingImagesSource", 7},
                       {"local/BackgroundSettings/CurrentImage", old},
                       {"local/BackgroundSettings/SlideshowDirectory", "/a;/b"},
                       {"local/BackgroundSettings/SlideshowLastPicture", "last"},
                       {"local/LockscreenSettings/CurrentBingImage", old},
                       {"roaming/LockscreenSettings/PictureFitOption", 5},
                       {"roaming/NetworkSettings/UseWiFiOnly", true},
                       {"local/PageState/ShellPageSelectedSettings", 3},
                       {"local/GeneralSettings/OptimalPictureSize", FullHd},
                       {"local/TasksSettings/BackgroundTaskSyncUserProfile", Record{{"Name", "old"}}},
                       {"local/AppInsight/Id", 1},
                       {"roaming/FeedbackSettings/Id", 1}},
            .FilesBefore = {"ApplicationInsights/queue", "Feedback/screenshot.jpg"},
            .After = {{"local/BingSettings/CurrentImage", current},
                      {"roaming/BingSettings/CurrentBingImage", Absent},
                      {"roaming/BingSettings/IsAutosaveImage", true},
                      {"roaming/BingSettings/IsAutosaveBingImage", Absent},
                      {"roaming/BingSettings/IsAppTileUseDailyBingImage", Absent},
                      {"local/BingSettings/AutosaveImagesDirectory", Home().Path()},
                      {"roaming/BingSettings/RegionalDailyImagesSource", 7},
                      {"local/BackgroundSettings/CurrentImage", current},
                      {"local/BackgroundSettings/SlideshowDirectories", "/a;/b"},
                      {"local/BackgroundSettings/LastLocalPicture", "last"},
                      {"local/BackgroundSettings/SlideshowLastPicture", Absent},
                      {"local/LockscreenSettings/CurrentImage", current},
                      {"roaming/LockscreenSettings/PictureFitOption", 0},
                      {"roaming/NetworkSettings/DoNotUseCellularConnection", true},
                      {"roaming/NetworkSettings/UseWiFiOnly", Absent},
                      {"local/PageState/ShellPageSelectedSettings", 1},
                      {"local/GeneralSettings/OptimalPictureSize", Absent},
                      {"local/TasksSettings/BackgroundTaskSyncUserProfile", Absent},
                      {"local/AppInsight/Id", Absent},
                      {"roaming/FeedbackSettings/Id", Absent}},
            .FilesAfter = {"Bing/Sea.preview.jpg", "Bing/Sea_1920x1080.jpg"}};
}

// The old record has no PictureIds, so they have to come from the address: "/old/x/lake.jpg" gives
// "lake.jpg;lake.jpg". The page stored by name, "m_winspotlight", becomes the number 5.
Profile EarlySpotlight(OldProfile& test)
{
    const QString address = test.Address("/old/x/lake.jpg");
    const Record old =
        OldProfile::Daily({{"PictureType", 1}, {"DefaultPictureUri", address}, {"OptimalPictureSize", FullHd}});
    const Record current{{"PictureIds", "lake.jpg;lake.jpg"},
                         {"DefaultLandscapePictureUri", address},
                         {"NativePictureSize", FullHd},
                         {"PictureSize", FullHd}};
    // No files are installed, so the picture and its preview in FilesAfter can only come from the
    // run itself.
    return {.Version = 14,
            .Before = {{"local/WinSpotlightSettings/CurrentImage", old},
                       {"local/LockscreenSettings/CurrentImage", old},
                       {"local/PageState/ShellPageSelectedSettings", "m_winspotlight"}},
            .After = {{"local/WinSpotlightSettings/CurrentImage", current},
                      {"local/LockscreenSettings/CurrentImage", current},
                      {"local/PageState/ShellPageSelectedSettings", 5}},
            .FilesAfter = {"WinSpotlight/Settings.dat", "WinSpotlight/lake.jpg.preview.jpg",
                           "WinSpotlight/lake.jpg_1920x1080.jpg"}};
}

// Pictures known only by their file names are adopted into LocalPic and get a record. Of the two
// custom wallpapers the JPG is taken and the PNG stays where it was. In WinSpotlight a doubled dot
// loses one dot, so "a...jpg" becomes "a..jpg" and "b..jpg" becomes "b.jpg".
Profile CustomPictures(OldProfile&)
{
    const Record current{{"PictureType", 2}, {"OptimalPictureSize", Display}};
    // The UseWiFiOnly row has no counterpart in After. It serves the test of a fatal step, which
    // checks that its successor was not stored.
    return {.Version = 20,
            .Before = {{"roaming/BackgroundSettings/SelectedOption", 0}, {"roaming/NetworkSettings/UseWiFiOnly", true}},
            .FilesBefore = {"Custom-Wallpaper.JPG", "custom-wallpaper.png", "custom-lockscreen.jpg",
                            "WinSpotlight/a...jpg", "WinSpotlight/b..jpg", "Feedback/screenshot.jpg"},
            .After = {{"local/BackgroundSettings/CurrentLocalImage", current},
                      {"local/LockscreenSettings/CurrentLocalImage", current}},
            .FilesAfter = {"LocalPic/*_0.JPG", "LocalPic/*_0.0.JPG", "LocalPic/*_0.preview.0.JPG", "LocalPic/*_2.jpg",
                           "WinSpotlight/a..jpg", "WinSpotlight/b.jpg", "custom-wallpaper.png"}};
}

// The two targets start with the same option and differ in the age of their pictures, 47 and 49
// hours past the end. The background goes from option 2 to 1, while the lock screen keeps 2.
Profile OneDailyPicture(OldProfile& test)
{
    // FilesAfter is left out and therefore empty, so the test also demands that no file appears in
    // the local folder.
    return {
        .Version = 33,
        .Before = {{"local/BackgroundSettings/CurrentImage", test.BingOfVersion13(47h)},
                   {"roaming/BackgroundSettings/SelectedOption", 2},
                   {"local/LockscreenSettings/CurrentImage", test.BingOfVersion13(49h)},
                   {"roaming/LockscreenSettings/SelectedOption", 2}},
        .After = {{"roaming/BackgroundSettings/SelectedOption", 1}, {"roaming/LockscreenSettings/SelectedOption", 2}}};
}

/// The cache is blocked by a file, so that the custom picture cannot be copied.
Profile CopyThatFails(OldProfile&)
{
    // The case still goes through Migrate, so a copy that fails must not stop the data from
    // reaching the current version. The custom picture has to remain, as it is the only copy.
    return {.Version = 24,
            .FilesBefore = {"LocalPic", "custom-wallpaper.jpg"},
            .After = {{"local/BackgroundSettings/CurrentLocalImage", Absent}},
            .FilesAfter = {"LocalPic", "custom-wallpaper.jpg"}};
}

// Seen from a cache folder, "../outside.jpg" is the file outside.jpg in the local folder itself.
// That file and the unrelated one in LocalPic must both survive the clean-up of the cache.
Profile NamesThatLeaveTheCache(OldProfile& test)
{
    const Record spotlight = OldProfile::Daily({{"PictureType", 1},
                                                {"DefaultPictureUri", test.Address("/old/x/lake.jpg")},
                                                {"OptimalPictureSize", FullHd},
                                                {"PictureIds", "../outside"}});
    const Record local = OldProfile::Daily({{"PictureType", 2}, {"FileName", "../outside.jpg"}});
    return {.Version = 20,
            .Before = {{"local/WinSpotlightSettings/CurrentImage", spotlight},
                       {"local/BackgroundSettings/CurrentLocalImage", local},
                       {"roaming/BackgroundSettings/SelectedOption", 0}},
            .FilesBefore = {"outside.jpg", "LocalPic/other.jpg"},
            .FilesAfter = {"outside.jpg", "LocalPic/other.jpg", "WinSpotlight/Settings.dat"}};
}

// Holds a function and not a finished Profile, because addresses, dates and the home folder come
// from a running fixture, which does not exist yet when the table of cases is set up.
struct ProfileCase {
    const char* Name;
    Profile (*Make)(OldProfile&);
};

const ProfileCase ProfileCases[] = {
    {"FirstVersion", FirstVersion},     {"EarlySpotlight", EarlySpotlight},
    {"CustomPictures", CustomPictures}, {"OneDailyPicture", OneDailyPicture},
    {"CopyThatFails", CopyThatFails},   {"NamesThatLeaveTheCache", NamesThatLeaveTheCache},
};

class OldProfiles : public OldProfile, public WithParamInterface<ProfileCase> {};

TEST_P(OldProfiles, EndInTodaysForm)
{
    // The profile is made once and kept, so that the rows expected at the end carry the same times
    // as those installed.
    const Profile profile = GetParam().Make(*this);
    Install(profile);
    Migrate();
    ExpectStored(profile.After);
    EXPECT_THAT(Files(), UnorderedElementsAreArray(profile.FilesAfter));
}

INSTANTIATE_TEST_SUITE_P(Migration, OldProfiles, ValuesIn(ProfileCases), RowName);

TEST_F(OldProfile, TheSpotlightPictureCountsAsUsed)
{
    Install(EarlySpotlight(*this));
    Migrate();
    // Both entries come from the address "/old/x/lake.jpg": its file name, and its folder without
    // the leading slash.
    EXPECT_EQ(XdgFolders::Local().FolderNamed("WinSpotlight").FileNamed("Settings.dat").ReadAll(), ";lake.jpg;old/x");
}

// The cached file holds the four quarters, whereas the server sends plain blue. Blue a quarter of
// the way in therefore shows that the picture was fetched anew and not reused.
TEST_F(OldProfile, APictureWithBordersIsFetchedAndAppliedAgain)
{
    Install({.Version = 43,
             .Before = {{"local/BackgroundSettings/CurrentImage", BingOfVersion13()},
                        {"roaming/BackgroundSettings/SelectedOption", 2},
                        {"roaming/BackgroundSettings/PictureFitOption", 1},
                        {"local/LockscreenSettings/CurrentImage", BingOfVersion13()},
                        {"roaming/LockscreenSettings/SelectedOption", 2}},
             .FilesBefore = {"Bing/Sea_1920x1080.jpg"}});
    Migrate();

    // An ASSERT, because the next line dereferences the background.
    ASSERT_TRUE(m_desktop.Background());
    EXPECT_THAT(ColorAt(ReadPicture(*m_desktop.Background()), 0.25, 0.25), IsAbout(Qt::blue));
    EXPECT_FALSE(m_desktop.LockScreen());
}

// Version 0 keeps even rows and files that look old: from version 1 the AppInsight row would be
// dropped. Migrate still checks that the version ends at 45.
TEST_F(OldProfile, ANewInstallationRunsNoStep)
{
    const StoredValues old{{"roaming/BingSettings/RegionalDailyImagesSource", 9999}, {"local/AppInsight/Id", 1}};
    Install({.Version = 0, .Before = old, .FilesBefore = {"custom-wallpaper.jpg"}});
    Migrate();
    ExpectStored(old);
    EXPECT_THAT(Files(), ElementsAre("custom-wallpaper.jpg"));
}

// Starts the task at each version from 1 to 44 with no rows at all, so every step must cope with
// missing data. The child is started directly so that its error stream can be required to be
// empty.
TEST_F(OldProfile, AnEmptyOneOfEveryVersionBecomesCurrent)
{
    for (uint32_t version = 1; version < 45; ++version) {
        StoredData::Clear();
        StoredData::SetVersion(version);
        ChildProcess task(SOLVANE_TASK, {Task});
        EXPECT_EQ(task.WaitForExit(), 0) << version;
        EXPECT_EQ(task.Errors(), "") << version;
        EXPECT_EQ(StoredData::Version(), 45U) << version;
    }
}

/// Stored data that a step of the way to today's form cannot read, whatever the earlier steps made of it.
struct FatalCase {
    const char* Name;
    uint32_t Version;
    // Holds at least one value that a step cannot read, such as a number in place of a record or
    // "yes" in place of a switch.
    StoredValues Before;
};

const FatalCase FatalCases[] = {
    {"RunRecordOfVersion13", 13, {{"local/TasksSettings/BackgroundTaskSyncDailyBingImage", 1}}},
    {"RelativeSpotlightAddress",
     20,
     {{"local/WinSpotlightSettings/CurrentImage", Record{{"PictureType", 1}, {"DefaultPictureUri", "photo.jpg"}}},
      {"roaming/BackgroundSettings/SelectedOption", 0}}},
    {"UnreadableDailyPicture",
     26,
     {{"local/BackgroundSettings/SlideshowLastPicture", "last"},
      {"local/LockscreenSettings/CurrentBingImage", Record{{"Title", "unreadable"}}}}},
    {"WiFiRuleThatIsNoSwitch", 26, {{"roaming/NetworkSettings/UseWiFiOnly", "yes"}}},
    {"PictureTypeThatIsNoNumber", 37, {{"local/LockscreenSettings/CurrentImage", Record{{"PictureType", "one"}}}}},
};

class FatalSteps : public OldProfile, public WithParamInterface<FatalCase> {};

TEST_P(FatalSteps, LeaveEveryRowAsItWas)
{
    Install({.Version = GetParam().Version, .Before = GetParam().Before});
    // A pre-release stores this privacy mode at every start, before the data is looked at.
    Store({{"local/GeneralSettings/PrivacyMode", 2}});
    // Taken after the privacy row is stored; otherwise that row would show up as a difference at
    // the end.
    const QStringList before = StoredRows();

    // Migrate cannot be used here, as it expects the run to succeed.
    ChildProcess task(SOLVANE_TASK, {Task});
    EXPECT_EQ(task.WaitForExit(), 1);
    EXPECT_THAT(task.Errors().toStdString(), HasSubstr("The stored data could not be brought up to date"));

    EXPECT_EQ(StoredData::Version(), GetParam().Version);
    // The run's own record is kept apart from the data, so that the gate still knows that it failed.
    ExpectStored({{"local/TasksSettings/BackgroundTaskSlideshow", Record{{"LastRunEndReason", "Failed"}}}});
    QStringList after = StoredRows();
    // The failed run leaves its own record, which the earlier list does not contain, so it is
    // removed before the exact comparison.
    after.removeIf([](const QString& row) { return row.contains("/BackgroundTaskSlideshow "); });
    EXPECT_THAT(after, ContainerEq(before));
}

INSTANTIATE_TEST_SUITE_P(Migration, FatalSteps, ValuesIn(FatalCases), RowName);

TEST_F(OldProfile, AFatalStepLeavesTheOldDataAndLosesNoPicture)
{
    // The very last step fails, after the custom pictures have been adopted.
    const Profile profile = CustomPictures(*this);
    Install(profile);
    // Added on top of the profile, this record makes the run fail only after earlier steps have
    // done their work on the files.
    Store({{"local/LockscreenSettings/CurrentBingImage", Record{{"Title", "unreadable"}}}});
    const QStringList before = StoredRows();

    ChildProcess task(SOLVANE_TASK, {Task});
    EXPECT_EQ(task.WaitForExit(), 1);
    EXPECT_THAT(
        task.Errors().toStdString(),
        AllOf(HasSubstr("Step 'PostMigration' (v.28"), HasSubstr("The stored data could not be brought up to date")));
    EXPECT_EQ(StoredData::Version(), 20U);
    // A superset and not an exact match, since the run may add rows, such as its own record, but
    // may not change or drop an old one.
    EXPECT_THAT(StoredRows(), IsSupersetOf(before));
    // Both rows would be results of the earlier steps. Neither may be stored, because the version
    // still says 20 and those steps will run again.
    ExpectStored({{"local/BackgroundSettings/CurrentLocalImage", Absent},
                  {"roaming/NetworkSettings/DoNotUseCellularConnection", Absent}});

    // With the unreadable record gone the next run starts again from version 20. It has to reach
    // the same rows and files as a run that never failed, without a second copy left over.
    Store({{"local/LockscreenSettings/CurrentBingImage", Absent}});
    Migrate();
    ExpectStored(profile.After);
    EXPECT_THAT(Files(), UnorderedElementsAreArray(profile.FilesAfter));
}

TEST_F(OldProfile, CancelledHalfwayTheRunIsRecordedAndTheOldDataStays)
{
    const StoredValues old{{"local/BingSettings/CurrentImage", BingOfVersion13()},
                           {"roaming/NetworkSettings/UseWiFiOnly", false}};
    Install({.Version = 20, .Before = old});
    // Registered beforehand so that the end of the test can tell whether cancelling leaves the
    // registration in place.
    TaskRegistrations::Register({Task, "Orvinel.SolvaneApp.Tasks.SlideshowBackgroundTask", RunTrigger::Every(1h)});
    // Replaces the reply set in the constructor by one that is held back, which keeps the run
    // waiting in the middle of its work.
    m_services.Server().Route("/old/", {.Sent = Delivery::Held});
    ChildProcess task(SOLVANE_TASK, {Task});
    // The signal must not be sent before the request has arrived, or the run could be stopped
    // before it has begun to migrate.
    ASSERT_TRUE(Eventually([&] { return !m_services.Server().Requests("/old/").empty(); }));

    task.Signal(SIGTERM);

    EXPECT_EQ(task.WaitForExit(), 1);
    ExpectStored({{"local/TasksSettings/BackgroundTaskSlideshow", Record{{"LastRunEndReason", "Cancelled"}}}});
    EXPECT_TRUE(TaskRegistrations::IsRegistered(Task));
    EXPECT_EQ(StoredData::Version(), 20U);
    // Both old rows are checked, including UseWiFiOnly, which needs no download and so could have
    // been converted before the run was stopped.
    ExpectStored(old);
}

// Takes the result of one undisturbed run as the measure, then kills the run one step later each
// time and lets a second run finish.
TEST_F(OldProfile, KilledAtAnyPointTheNextStartGivesTheSameResult)
{
    const Profile profile = CustomPictures(*this);
    Install(profile);
    Migrate();
    const QStringList outcome = Outcome();

    int killedBeforeCommit = 0;
    int killedAfterCommit = 0;
    // The loop has no upper bound of its own: it ends when a run is no longer killed, or at the
    // first failure.
    for (int step = 1; !HasFailure(); ++step) {
        SCOPED_TRACE(Message() << "killed at step " << step);
        // The pass before has left migrated data, so the old profile has to be put back before the
        // next kill.
        Install(profile);
        if (!RunUntilKilled(Task, step))
            break;
        // The version tells the two sides apart: while it is still 20 nothing has been committed,
        // and any other value means that the kill came later.
        ++(StoredData::Version() == profile.Version ? killedBeforeCommit : killedAfterCommit);

        Migrate();
        EXPECT_THAT(Outcome(), ContainerEq(outcome));
        EXPECT_THAT(Files(), UnorderedElementsAreArray(profile.FilesAfter));
        // Follows the name in the record to the file, so a record that points to a missing or
        // partly written copy is noticed.
        const QString copy = m_background.CurrentLocalPictureRecord()->Get("FileName").ToString();
        EXPECT_THAT(ReadPicture(XdgFolders::Local().FolderNamed("LocalPic").FileNamed(copy)), HasQuarters());
    }
    // At least six kills before the commit and two after it are required, so that the loop cannot
    // pass without having tried both sides.
    EXPECT_GT(killedBeforeCommit, 5);
    EXPECT_GT(killedAfterCommit, 1);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
