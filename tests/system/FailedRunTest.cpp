/*
 * Runs the task program as a child process on albums and service replies that give it no usable
 * picture, and checks the exit code and the text on both output streams. A test first prepares
 * files, targets or service faults through the fixture, because the child reads them once it is
 * running. It then waits for the exit and only afterwards compares what was printed. Two
 * parameterized groups cover cut picture files by format and faulty replies by service, and the
 * single tests at the end pin down the wording of particular messages.
 */
#include "tests/system/SystemFixture.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace testing;

const QString Slideshow = "SlideshowBackgroundTask";

/// The lines that a run printed on standard error.
QStringList ErrorLines(const ChildProcess& task)
{
    // Without SkipEmptyParts the newline that ends the last line would add an empty entry: "a\n"
    // would count as two lines instead of one.
    return task.Errors().split('\n', Qt::SkipEmptyParts);
}

struct BrokenFileCase {
    const char* Name;
    // Goes to Encode, while Extension only names the file; the two differ for "tiff" with "tif"
    // and for "jpeg" with "jpg".
    const char* Format;
    const char* Extension;
    /// What the library says of it.
    const char* Words;
};

// Each codec has a voice of its own: Qt's message handler, libtiff's and libpng's handlers, libjpeg's.
const BrokenFileCase BrokenFileCases[] = {
    {"Tiff", "tiff", "tif", "TIFFReadDirectory: Failed to read directory"},
    {"Png", "png", "png", "Bad PNG picture"},
    {"Jpeg", "jpeg", "jpg", "Bad JPEG picture"},
};

class BrokenAlbumFile : public SystemFixture, public WithParamInterface<BrokenFileCase> {
protected:
    /// The first half of a real picture: enough for the header, not for the pixels.
    static void MakeCutPicture(const QString& relativePath)
    {
        // GetParam works only while a parameterized test is running, so a plain TEST_F cannot use
        // this helper.
        const QByteArray whole = Encode(Landscape::All()[0].Draw({640, 360}), GetParam().Format);
        MakeFile(relativePath, whole.left(whole.size() / 2));
    }

    // Takes the target as an argument so that one album can be given to both the desktop
    // background and the lock screen.
    static void PlayAlbum(TargetSettings& target)
    {
        target.SetSlideshowDirectories({{FolderReference::PlainPathToken(1), Home().FolderNamed("Album").Path()}});
        target.Set(TargetRows::Timing, SlideshowTimingOption::TwelveHours);
        target.Set(TargetRows::Source, PictureSourceOption::Slideshow);
    }
};

TEST_P(BrokenAlbumFile, CostsOneAttemptAndOneLineThatCarriesTheCodecsWords)
{
    // The broken picture is the only file in the album, so the run has nothing to fall back on and
    // has to fail.
    MakeCutPicture(Format("Album/broken.{0}", QString(GetParam().Extension)));
    PlayAlbum(m_background);

    ChildProcess task(SOLVANE_TASK, {Slideshow});
    EXPECT_EQ(task.WaitForExit(), 1);
    EXPECT_EQ(task.Output(), Slideshow + ": Failed\n");
    const QStringList lines = ErrorLines(task);
    // An ASSERT, because lines[0] below would be out of range if nothing had been printed.
    ASSERT_THAT(lines, SizeIs(1)) << qPrintable(task.Errors());
    EXPECT_THAT(lines[0].toStdString(), AllOf(HasSubstr("WSP001"), HasSubstr(GetParam().Words)));
}

TEST_P(BrokenAlbumFile, IsPassedOverInSilenceWhenTheNextFileWorks)
{
    // By name the broken file comes before "1.jpg", so a run that goes through the album in that
    // order meets it first.
    MakeCutPicture(Format("Album/0.{0}", QString(GetParam().Extension)));
    MakePicture("Album/1.jpg", Landscape::All()[1].Draw({640, 360}));
    PlayAlbum(m_background);

    ChildProcess task(SOLVANE_TASK, {Slideshow});
    EXPECT_EQ(task.WaitForExit(), 0);
    // Joining both streams checks two things at once: any line on standard error would make the
    // text longer than the one expected.
    EXPECT_EQ(task.Output() + task.Errors(), Slideshow + ": Succeeded\n");
    EXPECT_EQ(Background(), Landscape::All()[1].Name);
}

// Both targets point to the same folder and so to the same broken file, yet one line is expected
// and not one for each target.
TEST_P(BrokenAlbumFile, IsSaidOnceInARunThatChangesBothTargets)
{
    MakeCutPicture(Format("Album/broken.{0}", QString(GetParam().Extension)));
    PlayAlbum(m_background);
    PlayAlbum(m_lockscreen);

    ChildProcess task(SOLVANE_TASK, {Slideshow});
    EXPECT_EQ(task.WaitForExit(), 1);
    EXPECT_THAT(ErrorLines(task), SizeIs(1)) << qPrintable(task.Errors());
    // Each target's album has still moved past it.
    EXPECT_EQ(m_lockscreen.LastLocalPicture(), m_background.LastLocalPicture());
    // Two empty values would also pass the comparison above, so this shows that a picture really
    // was recorded.
    EXPECT_NE(m_lockscreen.LastLocalPicture(), "");
}

INSTANTIATE_TEST_SUITE_P(Codecs, BrokenAlbumFile, ValuesIn(BrokenFileCases), RowName);

using FailedRun = SystemFixture;

struct ServiceFaultCase {
    const char* Name;
    PictureSourceOption Source;
    ServiceFault Fault;
};

// Server errors, replies that are not JSON and replies without pictures are tried with both
// services. The other faults are listed for one service only, such as HostileName for Bing and
// PictureGarbage for Windows Spotlight.
const ServiceFaultCase ServiceFaultCases[] = {
    {"BingServerError", PictureSourceOption::Bing, ServiceFault::ServerError},
    {"BingNotJson", PictureSourceOption::Bing, ServiceFault::NotJson},
    {"BingNoPictures", PictureSourceOption::Bing, ServiceFault::NoPictures},
    {"BingHostileName", PictureSourceOption::Bing, ServiceFault::HostileName},
    {"BingPictureMissing", PictureSourceOption::Bing, ServiceFault::PictureMissing},
    {"BingPictureTruncated", PictureSourceOption::Bing, ServiceFault::PictureTruncated},
    {"BingPictureCut", PictureSourceOption::Bing, ServiceFault::PictureCut},
    {"SpotlightServerError", PictureSourceOption::WindowsSpotlight, ServiceFault::ServerError},
    {"SpotlightNotJson", PictureSourceOption::WindowsSpotlight, ServiceFault::NotJson},
    {"SpotlightNoPictures", PictureSourceOption::WindowsSpotlight, ServiceFault::NoPictures},
    {"SpotlightPictureEmpty", PictureSourceOption::WindowsSpotlight, ServiceFault::PictureEmpty},
    {"SpotlightPictureGarbage", PictureSourceOption::WindowsSpotlight, ServiceFault::PictureGarbage},
};

class FaultyService : public SystemFixture, public WithParamInterface<ServiceFaultCase> {};

TEST_P(FaultyService, FailsTheRunAndSaysWhy)
{
    // The fault must be set before the child starts, since the child may send its first request at
    // once.
    m_services.SetFault(GetParam().Fault);
    m_background.Set(TargetRows::Source, GetParam().Source);

    ChildProcess task(SOLVANE_TASK, {"PicturesSyncBackgroundTask"});
    EXPECT_EQ(task.WaitForExit(), 1);
    EXPECT_EQ(task.Output(), "PicturesSyncBackgroundTask: Failed\n");
    // A picture that is no picture is also caught reading its metadata, which says so in a line of its own.
    EXPECT_THAT(ErrorLines(task), SizeIs(GetParam().Fault == ServiceFault::PictureGarbage ? 2 : 1))
        << qPrintable(task.Errors());
}

INSTANTIATE_TEST_SUITE_P(Replies, FaultyService, ValuesIn(ServiceFaultCases), RowName);

TEST_F(FailedRun, SaysThatTheAlbumsHoldNoPicture)
{
    // The folder exists but stays empty, which sets this case apart from an album whose files
    // cannot be read.
    MakeFolder("Album");
    m_background.SetSlideshowDirectories({{FolderReference::PlainPathToken(1), Home().FolderNamed("Album").Path()}});
    m_background.Set(TargetRows::Source, PictureSourceOption::Slideshow);

    ChildProcess task(SOLVANE_TASK, {Slideshow});
    EXPECT_EQ(task.WaitForExit(), 1);
    EXPECT_EQ(task.Output(), Slideshow + ": Failed\n");
    // The whole stream is compared, so a second line of any kind would fail the test as well.
    EXPECT_EQ(task.Errors(), "solvane-task: The albums of the desktop background hold no picture.\n");
}

TEST_F(FailedRun, SaysThatThereIsNoPictureToSave)
{
    // No picture is fetched beforehand, so the save action finds nothing to work on.
    ChildProcess task(SOLVANE_TASK, {"ToastActivationTypeBackgroundTask", "winspotlight-save"});
    EXPECT_EQ(task.WaitForExit(), 1);
    EXPECT_EQ(task.Errors(), "solvane-task: There is no Windows Spotlight picture to save yet.\n");
}

TEST_F(FailedRun, SaysThatTheArchiveOffersOnlyPicturesTooOldToHave)
{
    // The start time fills both date fields of the reply: a start on 2 January 2024 at 07:00 gives
    // "202401020700" as fullstartdate and "20240103" as enddate.
    const QDateTime start = PictureServices::BingStart(9);
    const QString reply = Format(
        R"json({"images": [{"url": "/th?id=OHR.{0}_EN-US1_1920x1080.jpg", "title": "", "copyright": "",
            "copyrightlink": "javascript:void(0)", "fullstartdate": "{1}", "enddate": "{2}"}],
            "market": {"mkt": "en-US"}})json",
        PictureServices::BingLandscape(9).Name, start.toString("yyyyMMddHHmm"), start.addDays(1).toString("yyyyMMdd"));
    // This reply lists a single picture, so no newer entry can let the run succeed.
    m_services.Server().Route(PictureServices::BingArchivePath, TestResponse::Json(reply.toUtf8()));
    m_background.Set(TargetRows::Source, PictureSourceOption::Bing);

    ChildProcess task(SOLVANE_TASK, {"PicturesSyncBackgroundTask"});
    EXPECT_EQ(task.WaitForExit(), 1);
    EXPECT_EQ(task.Output(), "PicturesSyncBackgroundTask: Failed\n");
    const QStringList lines = ErrorLines(task);
    ASSERT_THAT(lines, SizeIs(1)) << qPrintable(task.Errors());
    EXPECT_THAT(lines[0].toStdString(), AllOf(HasSubstr("BPR001"), HasSubstr("no longer offered")));
    // The run must give up on the strength of the reply alone, before it fetches any picture.
    EXPECT_EQ(Downloads(), 0);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
