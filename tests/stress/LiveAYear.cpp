/*
 * Plays a long stretch of days, each with one sync and one slideshow run, and fails if the
 * application has grown since its first month. The size at day 30 is the yardstick, since by then
 * the folders should have filled to their usual level. The state is checked every 30 days and at
 * the end, and a breakdown by folder goes with both measurements to show where a growth lies.
 */
#include "platform/storage/XdgFolders.h"
#include "tests/stress/Rounds.h"
#include "tests/support/TestAlbum.h"

#include <QDirIterator>

namespace Orvinel::SolvaneApp::Testing {

using namespace Data;

namespace {

/// How much the application may differ from its first month to its last day: pictures differ in size, and the log of
/// settings.db is anywhere between empty and its limit.
constexpr double Slack = 1.10;
constexpr qint64 LogLimit = 256 * 1024;

QString Kibibytes(qint64 bytes)
{
    // Rounds up, so that a single byte shows as 1 KiB and only nothing shows as 0.
    return Format("{0} KiB", (bytes + 1023) / 1024);
}

/// The size of each of the application's folders, the largest first.
QString Breakdown()
{
    QStringList parts;
    for (const Platform::Folder& root : {Platform::XdgFolders::Local().Parent(),
                                         Platform::XdgFolders::LocalCache().Parent(), Platform::XdgFolders::State()}) {
        for (QDirIterator each(root.Path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             each.hasNext();) {
            const QDir folder(each.next());
            qint64 size = 0;
            // Counts just the files directly in this folder. Its subfolders get entries of their
            // own from the iterator, so no file is counted twice.
            for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden))
                size += file.size();
            // The path is taken from the root's parent, so that the root's own name stays visible
            // in front.
            if (size > 0)
                parts << Format("{0} {1}", QDir(root.Parent().Path()).relativeFilePath(folder.path()), Kibibytes(size));
        }
    }
    const QString database = Platform::XdgFolders::Configuration().FileNamed("settings.db").Path();
    parts << Format("settings.db {0}", Kibibytes(QFileInfo(database).size()));
    // SQLite keeps its write-ahead log beside the database, under the same name with "-wal".
    // QFileInfo gives size 0 for a file that does not exist, so an absent log shows as 0 KiB.
    parts << Format("its log {0}", Kibibytes(QFileInfo(database + "-wal").size()));
    return parts.join(", ");
}

} // namespace

void LiveAYear(Bench& bench, const QString& sources, Extent extent)
{
    // Must be more than 30, or there is no later size to compare with that of day 30.
    const int days = extent.IsShort ? 60 : 365;
    const QString stage = sources + " for a year";
    Settings::BingSettings().SetIsAutoSaveImage(false);
    Settings::WinSpotlightSettings().SetIsAutoSaveImage(false);
    if (sources == "daily pictures") {
        Settings::BackgroundSettings().Set(TargetRows::Source, PictureSourceOption::Bing);
        Settings::LockScreenSettings().Set(TargetRows::Source, PictureSourceOption::WindowsSpotlight);
    } else {
        TestAlbum::PlayOn(Settings::BackgroundSettings(), SlideshowTimingOption::TwelveHours);
        TestAlbum::PlayOn(Settings::LockScreenSettings(), SlideshowTimingOption::TwelveHours);
    }

    qint64 afterAMonth = 0;
    int runs = 0;
    for (int day = 1; day <= days; ++day) {
        // A day is longer than the twelve hours of a slide, so the next slide is due at each day's
        // run.
        bench.Clock().Advance(std::chrono::hours(24));
        for (const Stage* each : {&Bench::Sync, &Bench::Slideshow}) {
            const TaskOutcome outcome = bench.Run(each->Task);
            ++runs;
            if (outcome.ExitCode != 0)
                bench.Results().Fail(Format("day {0}", day), stage, Format("the {0} runs", QString(each->Name)),
                                     outcome.Line + outcome.Errors);
        }
        // A year is checked on days 30, 60 and so on to 360, and on day 365; in the short round
        // the last day is day 60 itself and is checked once.
        if (day % 30 == 0 || day == days)
            bench.Check(Format("day {0}", day), stage);
        if (day == 30) {
            afterAMonth = Bench::ApplicationSize();
            bench.Results().Note(Format("{0}: after a month the application takes {1}: {2}", stage,
                                        Kibibytes(afterAMonth), Breakdown()));
        }
    }
    const qint64 atTheEnd = Bench::ApplicationSize();
    bench.Results().Note(
        Format("{0}: after {1} days the application takes {2}: {3}", stage, days, Kibibytes(atTheEnd), Breakdown()));
    // After a month with 20480 KiB, the end may take 22528 KiB and 256 KiB for the log, 22784 KiB
    // together.
    if (atTheEnd > afterAMonth * Slack + LogLimit)
        bench.Results().Fail(Format("{0} days", days), stage, "the application's folders do not grow",
                             Format("{0} after a month, {1} at the end", Kibibytes(afterAMonth), Kibibytes(atTheEnd)));
    bench.Results().Count("simulated days", days);
    bench.Results().Count("daily runs", runs);
}

} // namespace Orvinel::SolvaneApp::Testing
