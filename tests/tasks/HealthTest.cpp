/*
 * Checks the health rules that tell the user what hinders their pictures, the schedules that go
 * into a support ticket, and the notifications of the update check. Health tests bring about a
 * condition through settings, mock bus services, folders or server replies, run the whole check,
 * and look at the state of one rule. The update tests build on the same fixture, because the
 * update check also reports health issues and a limited connection.
 */
#include "core/health/HealthEngine.h"
#include "core/storage/StorageHelper.h"
#include "core/support/Feedback.h"
#include "platform/system/TextCatalogue.h"
#include "tasks/NotificationButtonTask.h"
#include "tasks/UpdateCheckTask.h"
#include "tests/support/GrantedAgentAccess.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TestAlbum.h"
#include "tests/support/TestNotifications.h"
#include "tests/tasks/TasksTest.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using namespace Data;
using namespace Tasks;
using namespace testing;
using enum HealthState;

class Health : public TasksTest {
protected:
    static HealthState Check(HealthRule rule, HealthCheckOptions options = {})
    {
        // The engine checks its rules together, and the state of the one asked for is picked from
        // the result.
        return WaitFor(HealthEngine::CheckIssuesAsync(options)).Get(rule);
    }

    // The mocks register on these buses. The energy saver test also needs a system bus without
    // UPower at first, which the machine's own bus could not promise.
    const PrivateBus m_systemBus{QDBusConnection::SystemBus};
    const PrivateBus m_sessionBus{QDBusConnection::SessionBus};
    PictureServices m_services;
};

TEST_F(Health, NoRuleAppliesWhileNothingIsInUse)
{
    using enum HealthRule;
    for (const HealthRule rule : {BackgroundTasks, FileSystemAccess, BatterySaver, NetworkConnection})
        EXPECT_EQ(Check(rule), NotApplicable);
    // Forcing makes the rule test the connection even though no source needs it, so it gives a
    // real state instead of NotApplicable.
    EXPECT_EQ(Check(HealthRule::NetworkConnection, {.forceNetworkAvailability = true}), Good);
}

TEST_F(Health, BackgroundWorkNeedsTheAgentAndIsRepairedOnRequest)
{
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::Slideshow);
    EXPECT_EQ(Check(HealthRule::BackgroundTasks), Bad);

    const GrantedAgentAccess access;
    EXPECT_EQ(Check(HealthRule::BackgroundTasks), Good);
    // The plain check is content with access to the agent and registers nothing, although the
    // slideshow has no task yet. The forced one below makes the registrations, so the order of the
    // two matters here.
    EXPECT_THAT(RegistrationNames(), IsEmpty());
    Check(HealthRule::BackgroundTasks, {.force = true});
    EXPECT_THAT(RegistrationNames(), Contains("SlideshowBackgroundTask"));
}

TEST_F(Health, TheEnergySaverMattersOnlyWithABattery)
{
    const QString profilesName = "net.hadess.PowerProfiles";
    const MockService profiles(QDBusConnection::SystemBus, profilesName, {"--template", "power_profiles_daemon"});
    profiles.SetProperty("/net/hadess/PowerProfiles", profilesName, "ActiveProfile", "power-saver");
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::Slideshow);
    // The power-saver profile is already active here, so it is the arrival of the battery alone
    // that turns the state to Bad below.
    EXPECT_EQ(Check(HealthRule::BatterySaver), NotApplicable);

    const MockService upower(QDBusConnection::SystemBus, "org.freedesktop.UPower", {"--template", "upower"});
    const QString battery = "/org/freedesktop/UPower/devices/DisplayDevice";
    upower.SetProperty(battery, "org.freedesktop.UPower.Device", "Type", 2U);
    upower.SetProperty(battery, "org.freedesktop.UPower.Device", "IsPresent", true);
    EXPECT_EQ(Check(HealthRule::BatterySaver), Bad);

    profiles.SetProperty("/net/hadess/PowerProfiles", profilesName, "ActiveProfile", "balanced");
    EXPECT_EQ(Check(HealthRule::BatterySaver), Good);
}

TEST_F(Health, ALostAlbumIsBad)
{
    // The background has no album picked and finds this folder, which leaves the lock screen's
    // album as the one thing that can go missing.
    MakeFolder("Pictures");
    m_background.Set(TargetRows::Source, PictureSourceOption::Slideshow);
    const auto album = TestAlbum::PlayOn(m_lockscreen, SlideshowTimingOption::OneHour);
    EXPECT_EQ(Check(HealthRule::FileSystemAccess), Good);

    album.Delete();
    EXPECT_EQ(Check(HealthRule::FileSystemAccess), Bad);
}

TEST_F(Health, OnlyTheDefaultAutoSaveFolderIsMadeAgain)
{
    m_bing.SetIsAutoSaveImage(true);
    EXPECT_EQ(Check(HealthRule::FileSystemAccess), Good);
    const auto standard = Home().FolderNamed("Pictures").Descendants().back();
    standard.Delete();
    // The check itself puts the folder back, as nothing else runs between the deletion and the
    // look at Exists.
    EXPECT_EQ(Check(HealthRule::FileSystemAccess), Good);
    EXPECT_TRUE(standard.Exists());

    const auto picked = MakeFolder("Picked");
    // The setting holds a token for the folder, which remains after the folder is deleted. The
    // rule then reports Bad and leaves the user's own choice of folder alone, instead of making it
    // again.
    m_bing.SetAutoSaveImagesDirectory({StorageHelper::AddFolderToken(picked)});
    picked.Delete();
    EXPECT_EQ(Check(HealthRule::FileSystemAccess), Bad);
    EXPECT_FALSE(picked.Exists());
}

TEST_F(Health, TheNetworkRuleNamesTheSourceThatDoesNotAnswer)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
    // Bing keeps its normal reply, so the two sources differ. One Bad source is enough to make the
    // whole rule Bad, while the sub-states show which one it was.
    m_services.Server().Route(PictureServices::SpotlightPath, {.Status = 503});

    const HealthCheckResult result = WaitFor(HealthEngine::ValidateNetworkConnectionAction(false));

    EXPECT_EQ(result.State, Bad);
    EXPECT_TRUE(result.SubStates == HealthSubStates({{"SourceItem_Bing", Good}, {"SourceItem_WinSpotlight", Bad}}));
}

TEST_F(Health, ATicketGetsTheSchedules)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);
    TestAlbum::PlayOn(m_lockscreen, SlideshowTimingOption::Startup);

    const DiagnosticData data = Feedback::PictureUpdateSchedulersDiagnosticDataAction();

    // The values are text. Bing is on the background and has not been fetched yet, so its change
    // is due now, with a delta of 0. It is not on the lock screen, where the delta is the largest
    // double, meaning no change to come.
    EXPECT_EQ(data.Get("Bing").Get("DeltaOfNextBackgroundChange"), "0");
    EXPECT_EQ(data.Get("Bing").Get("DeltaOfNextLockscreenChange").toDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ(data.Get("Windows Spotlight").Get("IsSyncRequired"), "False");
    EXPECT_EQ(data.Get("Slideshow").Get("UseStartupEvent_Lockscreen"), "True");
    EXPECT_EQ(data.Get("Slideshow").Get("IsSyncRequired_Background"), "False");
}

class UpdateCheck : public Health {
protected:
    /// The titles of the notifications that a run posts, three days after the last.
    QStringList NextRun()
    {
        // Received keeps the notifications of earlier runs too, so their number is taken first and
        // that many titles are cut off at the end.
        const auto before = std::ssize(m_notifications.Received());
        // As long as the period at which the update check is registered, 4320 minutes.
        m_clock.Advance(72h);
        // A run succeeds whether or not it has something to post, so an empty list of titles means
        // silence and not a failure.
        EXPECT_EQ(RunTask(UpdateCheckTask::Instance()), RunOutcome::Succeeded);
        QStringList titles;
        for (const auto& shown : m_notifications.Received())
            titles << shown.Title;
        return titles.mid(before);
    }

    // Constructed after the members of Health and destroyed before them, so the private session
    // bus is there for as long as this is.
    const TestNotifications m_notifications;
};

TEST_F(UpdateCheck, AnnouncesAnUpdateUnlessItIsSilentOrPutOff)
{
    TestServer& server = m_services.Server();
    Configure("WebServiceHost", server.Host());
    // One reply for each request, in this order: a silent update, an ordinary one and a mandatory
    // one. A run that sends no request uses up none of them.
    server.RouteInTurn("/api/v1.0/updates",
                       {TestResponse::Json(R"({"IsSilent": true})"), TestResponse::Json("{}"),
                        TestResponse::Json(R"({"IsMandatory": true})")});
    EXPECT_THAT(NextRun(), IsEmpty());
    EXPECT_THAT(NextRun(), ElementsAre(Platform::TextCatalogue::Find("AppUpdateManagement_UpdateAvailableTitle")));

    RunTask(NotificationButtonTask::Instance(), {}, "app-updates-later");
    // Putting off holds back the request itself, not just the notification: the server has still
    // seen two. These runs come 72 and 144 hours after the button was pressed. The next, at 216
    // hours, asks again and gets the third reply.
    EXPECT_THAT(NextRun() + NextRun(), IsEmpty());
    EXPECT_THAT(server.Requests("/api/v1.0/updates"), SizeIs(2));
    EXPECT_THAT(NextRun(),
                ElementsAre(Platform::TextCatalogue::Find("AppUpdateManagement_MandatoryUpdateAvailableTitle")));
}

TEST_F(UpdateCheck, TellsOfIssuesOrElseOfALimitedConnection)
{
    const MockNetwork network({.metered = true});
    Settings::NetworkSettings().SetDoNotUseMeteredConnection(true);
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);

    // Both troubles exist in this run, the missing agent and the metered connection, yet one
    // notification comes. Once access is granted the connection is what remains, and the title
    // differs.
    const QStringList withoutAgent = NextRun();
    EXPECT_THAT(withoutAgent, SizeIs(1));

    const GrantedAgentAccess access;
    EXPECT_THAT(NextRun(), AllOf(SizeIs(1), Ne(withoutAgent)));
    EXPECT_EQ(Check(HealthRule::NetworkConnection), Warning);

    network.Set({});
    EXPECT_THAT(NextRun(), IsEmpty());
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
