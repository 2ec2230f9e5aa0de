/*
 * Kills a task at one step after another until a run gets through to its end. After every pass the
 * wallpaper must be a complete JPEG, and a further run must succeed, show a new picture and record
 * it.
 */
#include "platform/storage/XdgFolders.h"
#include "tests/system/SystemFixture.h"

#include <QDirIterator>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace testing;

struct KillCase {
    const char* Name;
    const char* Task;
    PictureSourceOption Source;
};

const KillCase KillCases[] = {
    {"DailyPicture", "PicturesSyncBackgroundTask", PictureSourceOption::Bing},
    {"Slideshow", "SlideshowBackgroundTask", PictureSourceOption::Slideshow},
};

class KilledRun : public SystemFixture, public WithParamInterface<KillCase> {
protected:
    /// What the background's stored record says that it shows.
    QString Recorded() const
    {
        if (GetParam().Source == PictureSourceOption::Bing)
            return Bing();
        const QUrl file(m_background.CurrentLocalPictureRecord()->Get("LocalFilePath").ToString());
        return PictureServices::Shown(Platform::File(file.toLocalFile()));
    }
};

TEST_P(KilledRun, LeavesAWholeWallpaperAndALaterRunRecovers)
{
    Settings::GeneralSettings().SetDisplaySize({640, 360});
    TestAlbum::PlayOn(m_background, SlideshowTimingOption::TwelveHours);
    m_background.Set(TargetRows::Source, GetParam().Source);
    // This undisturbed run provides the first wallpaper, so the first kill already has a picture
    // to leave whole.
    RunByHand({GetParam().Task});

    int step = 0;
    // The pass in which the run is no longer killed is the last one, and it goes through the same
    // checks.
    for (bool wasKilled = true; wasKilled && !HasFailure();) {
        SCOPED_TRACE(Message() << "killed at step " << ++step);
        const QString before = Background();
        // A day is longer than the twelve hours of the slideshow, so its next picture is due.
        m_clock.Advance(24h);

        wasKilled = RunUntilKilled(GetParam().Task, step);
        ASSERT_NE(Background(), "");
        // FF D9 is the marker that ends a JPEG stream; a file cut short would lack it.
        EXPECT_TRUE(m_desktop.Background()->ReadAll().endsWith("\xFF\xD9")) << "The JPEG has no end.";

        m_clock.Advance(16min);
        EXPECT_EQ(RunByHand({GetParam().Task}), Format("{0}: Succeeded", QString(GetParam().Task)));
        EXPECT_NE(Background(), before);
        EXPECT_EQ(Background(), Recorded());
    }

    // Step 11 at the last, unkilled pass means that ten kills came before it.
    EXPECT_GT(step, 10);
    QDirIterator drafts(Home().Path(), {"*.part"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // The message is built only on failure, so next() is called only when there is a draft to
    // name.
    EXPECT_FALSE(drafts.hasNext()) << qPrintable(drafts.next());
}

INSTANTIATE_TEST_SUITE_P(Tasks, KilledRun, ValuesIn(KillCases), RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
