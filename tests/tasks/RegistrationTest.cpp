/*
 * Checks which task registrations the agent is left with for given settings, and with what
 * trigger, period and conditions. A test changes the settings, initializes the tasks and reads the
 * registrations back. The outcome depends on what was registered before, since one that still fits
 * is kept, so the order of the steps within a test matters.
 */
#include "imaging/pictures/PictureLoader.h"
#include "tasks/FirstRunTask.h"
#include "tasks/SlideshowTask.h"
#include "tasks/TasksHelper.h"
#include "tasks/schedulers/Delta.h"
#include "tests/support/GrantedAgentAccess.h"
#include "tests/tasks/TasksTest.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Platform;
using namespace Tasks;
using namespace testing;

class Registrations : public TasksTest {
protected:
    static void InitializeAll(bool force = false) { WaitFor(FirstRunTask::InitializeAllTasksAsync(force)); }

    static TaskRegistration Find(const QString& name)
    {
        const auto all = TaskRegistrations::All();
        // The name must be registered. Otherwise the search ends at the end of the list and the
        // index lies past the last element.
        return all.at(std::ranges::find(all, name, &TaskRegistration::Name) - all.begin());
    }

    /// Puts the background on a slideshow whose next picture is due after that long.
    void MakeSlideshowDueIn(std::chrono::seconds delay)
    {
        const auto picture = Imaging::PictureLoader::CreateLocalPicture(MakeFile("a.jpg"), {1920, 1080},
                                                                        PersonalizationTarget::Background);
        // The picture is given a start in the past, so that its day ends after the delay. For a
        // delay of 3 minutes it started 23 hours and 57 minutes ago.
        picture->OverrideStartDate(Clock::Now().addDuration(delay - 24h));
        m_background.Set(TargetRows::Source, PictureSourceOption::Slideshow);
        m_background.Set(TargetRows::Timing, SlideshowTimingOption::OneDay);
        m_background.SetCurrentLocalImage(picture);
    }

    const Task& m_slideshow = SlideshowTask::Instance();
    // Access is granted from the start. It is optional so that a test can take it away halfway by
    // resetting it.
    std::optional<GrantedAgentAccess> m_access{std::in_place};
};

// Registered whatever the settings are. One test compares the list as it stands, so the order
// counts.
const QStringList Standing{"CheckUpdatesBackgroundTask", "ToastActivationTypeBackgroundTask"};

TEST_F(Registrations, FollowWhatIsInUse)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Slideshow);
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
    InitializeAll();

    QStringList registrations;
    for (const TaskRegistration& each : TaskRegistrations::All()) {
        registrations << Format("{0}: {1} {2}, internet {3}, user {4}", each.Name, each.Trigger.Type,
                                each.Trigger.Period.count(), each.Conditions.InternetAvailable,
                                each.Conditions.UserPresent);
    }
    EXPECT_THAT(
        registrations,
        ElementsAre("CheckUpdatesBackgroundTask: Time 4320, internet True, user True",
                    "PicturesSyncBackgroundTask: Time 15, internet True, user False",
                    "PicturesSyncBackgroundTask_InternetAvailable: InternetAvailable 0, internet True, user False",
                    "PicturesSyncBackgroundTask_SessionConnected: SessionConnected 0, internet True, user False",
                    "PicturesSyncBackgroundTask_UserPresent: UserPresent 0, internet True, user False",
                    "SlideshowBackgroundTask: Time 15, internet False, user False",
                    "SlideshowBackgroundTask_SessionConnected: SessionConnected 0, internet False, user False",
                    "SlideshowBackgroundTask_UserPresent: UserPresent 0, internet False, user False",
                    "ToastActivationTypeBackgroundTask: NotificationAction 0, internet False, user False"));

    // A slideshow that waits for the user needs no timer, so its timed registration goes and its
    // periodicity becomes 0, while those for the session and the user's presence stay. With no
    // online source left, the sync loses all four of its own.
    m_background.Set(TargetRows::Timing, SlideshowTimingOption::UserPresent);
    m_lockscreen.Set(TargetRows::Source, PictureSourceOption::System);
    InitializeAll();
    EXPECT_THAT(
        RegistrationNames(),
        UnorderedElementsAreArray(
            Standing + QStringList{"SlideshowBackgroundTask_SessionConnected", "SlideshowBackgroundTask_UserPresent"}));
    EXPECT_EQ(m_slideshow.TaskSettings().Periodicity, 0);
    EXPECT_EQ(m_slideshow.TaskSettings().LastUnregister, At("12:00"));
}

TEST_F(Registrations, ThePeriodIsRoundedButTheRunNeverComesBeforeItsWorkIsDue)
{
    // The cases build on each other, so their order matters. Half a minute goes to the even
    // number: 100.5 gives 100 and 201.5 gives 202. At 205 the registered 202 is close enough and
    // stays, at 206 it is replaced. At 204 the registered 206 would be too long, so it is replaced
    // although it is nearer.
    const std::pair<std::chrono::seconds, std::chrono::minutes> cases[] = {
        {3min, 15min},    {100min + 30s, 100min}, {201min + 30s, 202min},
        {205min, 202min}, {206min, 206min},       {204min, 204min}};
    for (const auto& [delay, period] : cases) {
        MakeSlideshowDueIn(delay);
        SlideshowTask::Initialize();

        EXPECT_EQ(Find("SlideshowBackgroundTask").Trigger.Period, period) << delay.count();
        // Holds the exact delay, which is why a shorter period does no harm: with 202 minutes
        // registered and the work due in 205, the run still waits for the 205.
        EXPECT_EQ(Find("SlideshowBackgroundTask").NotBefore, Clock::Now().addDuration(delay));
        EXPECT_EQ(m_slideshow.TaskSettings().Periodicity, period.count());
    }
}

TEST_F(Registrations, OneThatIsStillRightStaysUnlessForced)
{
    MakeSlideshowDueIn(60min);
    InitializeAll();
    m_clock.Advance(30min);

    InitializeAll();
    // The slide is now due in 30 minutes, which is the same moment as 60 minutes from 12:00, so
    // the registration still fits and goes on counting from there.
    EXPECT_THAT(TaskRegistrations::All(), Each(Field(&TaskRegistration::CountsFrom, At("12:00"))));
    EXPECT_FALSE(m_slideshow.TaskSettings().IsUpdateRequired(Never, true));

    InitializeAll(true);
    // Forcing makes them anew, counting from the present time. The five are the two standing ones
    // and three for the slideshow.
    EXPECT_THAT(TaskRegistrations::All(), AllOf(SizeIs(5), Each(Field(&TaskRegistration::CountsFrom, At("12:30")))));
}

TEST_F(Registrations, WithoutAccessNoneIsMadeOrLost)
{
    InitializeAll();
    m_access.reset();
    MakeSlideshowDueIn(60min);

    // Even when forced, the slideshow gets no registration without access, and the two made
    // earlier are not removed.
    InitializeAll(true);

    EXPECT_EQ(RegistrationNames(), Standing);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
