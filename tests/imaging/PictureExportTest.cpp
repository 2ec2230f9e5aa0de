/*
 * Exports pictures into a test folder and checks the files that result, the paths recorded on the
 * picture objects and the telemetry. The fixture points Bing's auto-save directory at that folder,
 * so ExportAsync() without an argument writes there, while a call with a file writes to that file.
 * Tests then compare the folder's whole listing with the expected names, which also shows up
 * leftover drafts. Failures are provoked in two ways: by faults in the picture service and by a
 * limit on file size.
 */
#include "platform/media/PictureMetadata.h"
#include "tests/imaging/PictureFixture.h"

#include <sys/resource.h>

#include <csignal>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Imaging;
using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Bing = PictureType::Bing;

class PictureExportTest : public PictureFixture {
protected:
    // The base constructor has already initialized Data and Imaging, and m_saved is built before
    // this body runs, so the settings can be written and the folder's path is known.
    PictureExportTest()
    {
        Settings::GeneralSettings().SetDisplaySize({1280, 720});
        Settings::For(Bing).SetAutoSaveImagesDirectory({"$v1-1", m_saved.Path()});
    }

    QString LastStatus() const { return m_telemetry.LastEvent("PictureExport").Get("Status"); }

    const Folder m_saved = MakeFolder("Saved");
};

TEST_F(PictureExportTest, CopyCarriesMetadataAndEveryRecordOfThePictureKnowsIt)
{
    // Before a daily picture has been applied, the copy reports false; after UseDaily() the same
    // call succeeds.
    EXPECT_FALSE(WaitFor(PictureLoader::CopyDailyPictureToCacheAsync(Bing)));
    ASSERT_TRUE(UseDaily(Background, Bing));
    // The lock screen gets a different picture as a control: its local path must stay empty when
    // the other two records learn of the copy.
    Settings::For(LockScreen).SetCurrentImage(Previous(Bing));

    ASSERT_TRUE(WaitFor(PictureLoader::CopyDailyPictureToCacheAsync(Bing)));
    const SharedPicture picture = Settings::For(Bing).CurrentImage();
    const File copy = m_saved.FileNamed(picture->FileName());
    const Landscape& landscape = PictureServices::BingLandscape();
    EXPECT_EQ(PictureServices::Shown(copy), landscape.Name);
    EXPECT_EQ(LastStatus(), "Succeed");

    const Properties expected{{"System.ApplicationName", "Saved with Solvane"},
                              {"System.Title", landscape.Caption},
                              {"System.Subject", landscape.Title},
                              {"System.Copyright", "Solvane"},
                              {"System.Author", "Solvane"},
                              {"System.Comment", picture->DescriptionLink().toString()}};
    for (const auto& [name, text] : expected)
        EXPECT_EQ(ReadPictureMetadata(copy, {name}).Get(name), text);

    EXPECT_EQ(picture->LocalFilePath(), copy.Url());
    EXPECT_EQ(Settings::For(Background).CurrentImage()->LocalFilePath(), copy.Url());
    EXPECT_EQ(Settings::For(LockScreen).CurrentImage()->LocalFilePath(), QUrl());

    // Called on Bing's object, this must also clear the path in the background's stored record.
    picture->ClearExportInSettings();
    EXPECT_EQ(Settings::For(Background).CurrentImage()->LocalFilePath(), QUrl());
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_F(PictureExportTest, EarlierCopyIsFoundByNameAndLeftAlone)
{
    const SharedPicture picture = Current(Bing);
    EXPECT_FALSE(WaitFor(picture->FindLocalFileCopyAsync()));
    // The name gets an infix, a.jpg becoming a.2.jpg, so the search has to match more than the
    // exact file name.
    const File earlier = MakeFile("Saved/" + picture->FileName().replace(".jpg", ".2.jpg"), "retouched");
    EXPECT_FALSE(WaitFor(picture->FindLocalFileCopyAsync())) << "An object searches once.";
    EXPECT_TRUE(WaitFor(Current(Bing)->FindLocalFileCopyAsync()));

    // This object's own search found nothing, yet its export adopts the earlier file instead of
    // writing a second one beside it.
    EXPECT_TRUE(WaitFor(picture->ExportAsync()));
    EXPECT_EQ(picture->LocalFilePath(), earlier.Url());
    EXPECT_EQ(earlier.ReadAll(), "retouched");
    EXPECT_THAT(NamesIn(m_saved), ElementsAre(earlier.Name()));
}

TEST_F(PictureExportTest, SweepsUpTheDraftOfAKilledExport)
{
    // No process can have this id.
    MakeFile("Saved/.solvane-99999999-0.part", "half");
    const SharedPicture picture = Current(Bing);
    ASSERT_TRUE(WaitFor(picture->ExportAsync()));
    // The draft's name starts with a dot, but NamesIn() lists hidden files too, so this fails if
    // the draft is still there.
    EXPECT_THAT(NamesIn(m_saved), ElementsAre(picture->FileName()));
}

TEST_F(PictureExportTest, FailedDownloadLeavesNothingThatPassesForTheCopy)
{
    const SharedPicture picture = Previous(Bing);
    // One picture object goes through both faults and then the successful export, so a failure
    // must not keep it from trying again. Each fault adds one PIB001, hence the two codes expected
    // below.
    for (const ServiceFault fault : {ServiceFault::PictureCut, ServiceFault::PictureTruncated}) {
        m_services.SetFault(fault);
        EXPECT_FALSE(WaitFor(picture->ExportAsync()));
        EXPECT_EQ(LastStatus(), "Failed");
        EXPECT_THAT(NamesIn(m_saved), IsEmpty());
    }
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("PIB001", "PIB001"));

    m_services.SetFault(ServiceFault::None);
    EXPECT_TRUE(WaitFor(picture->ExportAsync()));
    EXPECT_EQ(PictureServices::Shown(m_saved.FileNamed(picture->FileName())), PictureServices::BingLandscape(1).Name);
}

TEST_F(PictureExportTest, PickedFileIsReplacedWholeOrNotAtAll)
{
    // A reduced picture, which has been encoded anew.
    Settings::For(PictureType::WindowsSpotlight).SetOptimalPictureSize({1280, 720});
    const SharedPicture picture = Current(PictureType::WindowsSpotlight);
    const File picked = MakeFile("Saved/mine.jpg", "precious");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 4096 bytes. The hard limit stays, because an unprivileged
    // process could not raise it again afterwards.
    const rlimit small{.rlim_cur = 4096, .rlim_max = limit.rlim_max};
    // By default SIGXFSZ ends the process; once it is ignored, a write beyond the limit fails with
    // an error that the export can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and checked only after the limit is restored, since the limit holds for
    // the whole process, including any file the test's own output goes to.
    const bool isSaved = WaitFor(picture->ExportAsync(picked));
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(isSaved);
    EXPECT_EQ(m_telemetry.LastError("PIB003").Get("File"), picked.Path());
    EXPECT_EQ(picked.ReadAll(), "precious");
    EXPECT_THAT(NamesIn(m_saved), ElementsAre("mine.jpg"));

    EXPECT_TRUE(WaitFor(picture->ExportAsync(picked)));
    EXPECT_EQ(SizeOf(picked.Url()), QSize(1280, 720));
    EXPECT_EQ(ReadPictureMetadata(picked, {"System.Author"}).Get("System.Author"), "Solvane");
}

TEST_F(PictureExportTest, NeedsAnAutoSaveFolder)
{
    Settings::For(Bing).SetAutoSaveImagesDirectory({"unknown-token", std::nullopt});
    EXPECT_FALSE(WaitFor(Current(Bing)->ExportAsync()));
    EXPECT_EQ(LastStatus(), "NoTargetAvailable");

    // A local picture is refused with an exception, whereas a missing folder only gives false and
    // a status.
    const SharedPicture local = PictureLoader::CreateLocalPicture(MakeFile("a.jpg"), {1280, 720}, Background);
    EXPECT_THROW(WaitFor(local->ExportAsync()), InvalidArgument);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
