/*
 * Moves one clock through a table of jumps and runs a sync and a slideshow after each. The profile
 * is prepared once, before the first jump, so every later run meets what earlier runs stored under
 * another time. The order of the table matters, because several entries move the clock on from
 * where the entry before left it.
 */
#include "tests/stress/Rounds.h"

namespace Orvinel::SolvaneApp::Testing {

using namespace std::chrono;

namespace {

struct Jump {
    const char* Name;
    void (*Move)(MovedClock& clock);
};

QDateTime Utc(int year, int month, int day, int hour, int minute)
{
    // Without Qt::UTC the date and time would be read in the local zone, and 00:50 would be
    // another instant than ten minutes before the change.
    return {QDate(year, month, day), QTime(hour, minute), Qt::UTC};
}

/// Next year's changes of daylight-saving time in Berlin come on the last Sundays of March and October, at 01:00 UTC,
/// after the test server's certificate begins.
int NextYear()
{
    return QDate::currentDate().year() + 1;
}

const Jump Jumps[] = {
    {"a jump of three days forward", [](MovedClock& clock) { clock.Advance(hours(72)); }},
    {"a jump of two days back", [](MovedClock& clock) { clock.Set(Platform::Clock::Now().addDays(-2)); }},
    {"a jump of an hour back", [](MovedClock& clock) { clock.Set(Platform::Clock::Now().addSecs(-3600)); }},
    {"a jump of a year forward", [](MovedClock& clock) { clock.Set(Platform::Clock::Now().addYears(1)); }},
    {"a jump of a year back", [](MovedClock& clock) { clock.Set(Platform::Clock::Now().addYears(-1)); }},
    {"the spring change of daylight-saving time",
     [](MovedClock& clock) {
         // Goes back from the 31st to the last Sunday. dayOfWeek() counts from Monday as 1 to
         // Sunday as 7, so if the 31st is a Wednesday, 3 days lead to the 28th; if it is a Sunday,
         // 7 % 7 = 0 keeps it.
         clock.Set(Utc(NextYear(), 3, 31, 0, 50).addDays(-(QDate(NextYear(), 3, 31).dayOfWeek() % 7)));
     }},
    {"an hour after the spring change", [](MovedClock& clock) { clock.Advance(minutes(70)); }},
    {"the autumn change of daylight-saving time",
     [](MovedClock& clock) {
         // 00:50 UTC is 02:50 in Berlin. Half an hour later the clocks there have gone back and
         // show 02:20, inside the repeated hour; 45 minutes more make 03:05.
         clock.Set(Utc(NextYear(), 10, 31, 0, 50).addDays(-(QDate(NextYear(), 10, 31).dayOfWeek() % 7)));
     }},
    {"the hour that comes twice", [](MovedClock& clock) { clock.Advance(minutes(30)); }},
    {"an hour after the autumn change", [](MovedClock& clock) { clock.Advance(minutes(45)); }},
};

} // namespace

void JumpClock(Bench& bench, Extent)
{
    // A zone that changes, for the programs that the round starts.
    qputenv("TZ", "Europe/Berlin");
    // The background follows Bing, the lock screen an album.
    bench.Prepare(Bench::Slideshow);
    // Set after Prepare, so that preparing the stage cannot replace this choice.
    Data::Settings::BackgroundSettings().Set(Data::TargetRows::Source, Data::PictureSourceOption::Bing);
    int jumps = 0;
    for (const Jump& jump : Jumps) {
        jump.Move(bench.Clock());
        ++jumps;
        for (const Stage* stage : {&Bench::Sync, &Bench::Slideshow}) {
            const TaskOutcome outcome = bench.Run(stage->Task);
            bench.CheckEnded(outcome, jump.Name, stage->Name);
            if (outcome.ExitCode != 0)
                bench.Results().Fail(jump.Name, stage->Name, "a run after the jump succeeds or skips",
                                     outcome.Line + outcome.Errors);
            bench.Check(jump.Name, stage->Name);
        }
        bench.CheckNextRun(Bench::Sync, jump.Name);
    }
    bench.Results().Count("clock jumps", jumps);
}

} // namespace Orvinel::SolvaneApp::Testing
