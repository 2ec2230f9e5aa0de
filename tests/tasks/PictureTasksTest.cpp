/*
 * Runs the sync, slideshow and notification button tasks in the test's own process, against local
 * picture services and a test desktop. A test chooses the sources in the settings, runs a task,
 * and compares the outcome with what the desktop shows, what the settings recorded and which error
 * codes were reported. Sync and Advance call the work directly, while RunTask takes the task as a
 * whole, with a trigger suffix or a button argument where one is needed. Time moves only when a
 * test advances the clock.
 */
#include "data/pictures/Picture.h"
#include "tasks/NotificationButtonTask.h"
#include "tasks/PicturesSyncTask.h"
#include "tasks/SlideshowTask.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TestAlbum.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestNotifications.h"
#include "tests/tasks/TasksTest.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Tasks;
using namespace testing;
using enum RunOutcome;

class PictureTasks : public TasksTest {
protected:
    QString Background() const { return PictureServices::Shown(m_desktop.Background()); }
    QString LockScreen() const { return PictureServices::Shown(m_desktop.LockScreen()); }
    static QString Bing(int daysAgo = 0) { return PictureServices::BingLandscape(daysAgo).Name; }
    // Tasks leave word for the window in the settings. A failed sync leaves none, a partial
    // success does.
    static QString MessageToWindow() { return Settings::GeneralSettings().MessageFromTask(); }

    static RunOutcome Sync() { return WaitFor(PicturesSyncTask::ExecuteAsync()); }
    static RunOutcome Advance() { return WaitFor(SlideshowTask::ExecuteAsync()); }

    const PrivateBus m_sessionBus{QDBusConnection::SessionBus};
    PictureServices m_services;
    const TestDesktop m_desktop;
};

TEST_F(PictureTasks, NothingInUseIsASuccessWithoutARequest)
{
    EXPECT_EQ(Advance(), Succeeded);
    // A slideshow run with nothing to do leaves no message, whereas the sync below asks for a
    // refresh even then.
    EXPECT_EQ(MessageToWindow(), "");
    EXPECT_EQ(Sync(), Succeeded);
    EXPECT_EQ(MessageToWindow(), "RefreshPreview");
    EXPECT_THAT(m_services.Server().Requests(), IsEmpty());
}

TEST_F(PictureTasks, OneSourcesFailureFailsTheRunButNotTheOtherSource)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
    m_services.Server().Route(PictureServices::BingArchivePath, {.Status = 500});

    EXPECT_EQ(Sync(), Failed);

    EXPECT_EQ(Background(), "");
    EXPECT_EQ(LockScreen(), PictureServices::SpotlightLandscape().Name);
    // No refresh is asked for, although the lock screen did change: the failure of one source
    // decides for the whole run.
    EXPECT_EQ(MessageToWindow(), "");
}

TEST_F(PictureTasks, UnreadableRecordsAreReplacedAndSoundOnesStay)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
    ASSERT_EQ(Sync(), Succeeded);
    // Kept for comparison: the repair must not touch a record that can be read.
    const auto sound = m_lockscreen.CurrentPictureRecord();
    m_bing.SetCurrentPictureRecord(Platform::SettingRecord{{"PictureType", 0}});
    m_background.SetCurrentPictureRecord(Platform::SettingRecord{{"PictureType", 7}});
    // The background is on Bing, so nothing fills this record again and it ends as null. The other
    // two damaged records are filled by the sync and end up naming the same file.
    m_background.SetCurrentLocalPictureRecord(Platform::SettingRecord{{"PictureType", "Local"}});
    m_clock.Advance(1h);

    EXPECT_EQ(RunTask(PicturesSyncTask::Instance()), Succeeded);

    // Must hold before the next line, which dereferences the image.
    ASSERT_NE(m_background.CurrentImage(), nullptr);
    EXPECT_EQ(m_background.CurrentImage()->FileName(), m_bing.CurrentImage()->FileName());
    EXPECT_EQ(m_background.CurrentLocalImage(), nullptr);
    EXPECT_EQ(m_lockscreen.CurrentPictureRecord(), sound);
}

TEST_F(PictureTasks, AFailedCopyIsAPartialSuccess)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_bing.SetIsAutoSaveImage(true);
    // A file where the folder should be makes the automatic copy fail, while the picture can still
    // be applied.
    const auto obstacle = MakeFile("Pictures");

    EXPECT_EQ(Sync(), PartiallySucceeded);
    EXPECT_EQ(Background(), Bing());
    EXPECT_EQ(MessageToWindow(), "RefreshPreview");

    obstacle.Delete();
    // The picture is already on the background, but the copy is still missing, so this run makes
    // it.
    EXPECT_EQ(Sync(), Succeeded);
    EXPECT_THAT(Home().FolderNamed("Pictures").Descendants().back().Files(), SizeIs(1));
}

TEST_F(PictureTasks, EachPictureIsAnnouncedOnceAndItsButtonSavesIt)
{
    const TestNotifications notifications;
    const Task& button = NotificationButtonTask::Instance();
    m_bing.SetIsNewPictureAnnounced(true);
    // No picture has been fetched yet, so there is nothing to save.
    EXPECT_EQ(RunTask(button, {}, "bing-save"), Failed);

    Sync();
    // The same picture again, which must not be announced a second time. A day later there is a
    // new one, which brings the total to two.
    Sync();
    EXPECT_THAT(notifications.Received(), SizeIs(1));
    m_clock.Advance(24h);
    Sync();
    EXPECT_THAT(notifications.Received(), SizeIs(2));

    EXPECT_EQ(RunTask(button, {}, "bing-save"), Succeeded);
    EXPECT_EQ(PictureServices::Shown(Home().FolderNamed("Pictures").Descendants().back().Files().at(0)), Bing());
    EXPECT_EQ(RunTask(button, {}, "unknown"), Failed);
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("BTB001"));
}

TEST_F(PictureTasks, APictureThatAppearedAfterTheChangeTimeWaitsOnBothTargets)
{
    for (TargetSettings* target : {&m_background, &m_lockscreen}) {
        target->Set(TargetRows::Source, PictureSourceOption::Bing);
        target->Set(TargetRows::ChangeTiming, PictureChangeTimingOption::SpecificTime);
        target->Set(TargetRows::ChangeTime, 6h);
    }
    EXPECT_EQ(Sync(), Succeeded);
    // It is noon, and the last change was due at 06:00, when today's picture was not out yet, so
    // yesterday's is shown. With the change time at 07:00 it was out, and the background moves on.
    // The lock screen keeps 06:00 and stays, which shows that each target goes by its own time.
    EXPECT_EQ(Background(), Bing(1));
    EXPECT_EQ(LockScreen(), Bing(1));

    m_background.Set(TargetRows::ChangeTime, 7h);
    Sync();
    EXPECT_EQ(Background(), Bing());
    EXPECT_EQ(LockScreen(), Bing(1));
}

TEST_F(PictureTasks, OnlyAForcedSyncIgnoresAPause)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    Sync();
    m_background.Set(TargetRows::PauseEnd, At("5 12:00"));
    m_clock.Advance(24h);

    Sync();
    EXPECT_EQ(Background(), Bing(1));
    // Naming a picture type forces the sync of that source, past the pause that held back the
    // plain Sync above. Local pictures have no source to sync, so forcing them fails with an error
    // code.
    EXPECT_EQ(WaitFor(PicturesSyncTask::ExecuteAsync(PictureType::Bing)), StepOutcome::Succeeded);
    EXPECT_EQ(Background(), Bing());

    EXPECT_EQ(WaitFor(PicturesSyncTask::ExecuteAsync(PictureType::Local)), StepOutcome::Failed);
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("BBT007"));
}

TEST_F(PictureTasks, ARefusedBackgroundSkipsTheLockScreenAndTheNextRunMakesUpForBoth)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_desktop.Refuse();
    EXPECT_EQ(Sync(), Failed);
    // The lock screen was not tried once the background had been refused, so it has no record that
    // could make the next run believe it is done.
    EXPECT_EQ(m_lockscreen.CurrentImage(), nullptr);

    m_desktop.Accept();
    EXPECT_EQ(Sync(), Succeeded);
    EXPECT_EQ(Background(), Bing());
    EXPECT_EQ(LockScreen(), Bing());

    const auto applied = m_desktop.Background();
    Sync();
    // Compares the desktop's own value, not the picture's name, so that the same picture applied
    // again under another path would be noticed.
    EXPECT_EQ(m_desktop.Background(), applied);
}

TEST_F(PictureTasks, ASlideshowAdvancesWhenDueOrForced)
{
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::OneHour);
    EXPECT_EQ(Advance(), Succeeded);
    EXPECT_EQ(MessageToWindow(), "RefreshPreview");

    m_clock.Advance(59min);
    // Being started by the user's presence does not hurry a slideshow that goes by time: at 59
    // minutes the run succeeds and changes nothing. One minute later the hour is full and the next
    // slide comes.
    EXPECT_EQ(RunTask(SlideshowTask::Instance(), "_UserPresent"), Succeeded);
    EXPECT_EQ(Background(), TestAlbum::Name(0));
    m_clock.Advance(1min);
    Advance();
    EXPECT_EQ(Background(), TestAlbum::Name(1));

    for (const auto target :
         {PersonalizationTarget::Background, PersonalizationTarget::Lockscreen, PersonalizationTarget::None})
        WaitFor(SlideshowTask::ExecuteAsync(target, true));
    EXPECT_EQ(Background(), TestAlbum::Name(2));
    EXPECT_EQ(LockScreen(), "");
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("SBT003"));
}

TEST_F(PictureTasks, AnEmptyAlbumFailsTheRunButNotTheOtherTarget)
{
    TestAlbum::PlayOn(m_lockscreen, SlideshowTimingOption::OneHour);
    m_background.Set(TargetRows::Source, PictureSourceOption::Slideshow);
    // An empty folder, which is what the background's slideshow finds. Unlike a refused background
    // in a sync, this does not keep the lock screen from getting its slide.
    MakeFolder("Pictures");

    EXPECT_EQ(Advance(), Failed);

    EXPECT_EQ(Background(), "");
    EXPECT_EQ(LockScreen(), TestAlbum::Name(0));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
