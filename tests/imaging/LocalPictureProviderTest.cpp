/*
 * Runs local pictures the whole way from an album folder or the file dialog to the desktop: they
 * are drawn in code, written to disk, fetched, applied and read back by colour and size. The
 * fixture points both targets at one album folder, so a test only adds files and steps. Next
 * fetches a picture without applying it, Use applies it, and Pick goes through the dialog. A step
 * continues from the position that the last one stored for that target, so the order of calls
 * matters.
 */
#include "core/UserMessages.h"
#include "imaging/CacheHelper.h"
#include "platform/graphics/Codecs.h"
#include "platform/media/PictureMetadata.h"
#include "platform/shell/Choosers.h"
#include "platform/storage/XdgFolders.h"
#include "tests/imaging/PictureFixture.h"
#include "tests/support/ChoosingUser.h"
#include "tests/support/HostileJpegXr.h"

#include <QFile>

#include <sqlite3.h>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Imaging;
using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Smaller than the 640 by 480 pictures and of another shape, 16:9 against 4:3, so an applied file
// of exactly this size must have been rendered.
constexpr QSize Display(320, 180);

QByteArray Jpeg(QColor color)
{
    return Encode(DrawPlain({640, 480}, color));
}

class LocalPictureProviderTest : public PictureFixture {
protected:
    LocalPictureProviderTest()
    {
        Settings::GeneralSettings().SetDisplaySize(Display);
        for (const auto target : {Background, LockScreen}) {
            Settings::For(target).Set(TargetRows::Source, PictureSourceOption::Slideshow);
            Settings::For(target).Set(TargetRows::IsRecursive, true);
            Settings::For(target).SetSlideshowDirectories({{"$v1-1", MakeFolder("Album").Path()}});
        }
    }

    // Null means that the step gave up without a usable picture, as it does after five broken
    // files in a row.
    static SharedPicture Next(PersonalizationTarget target = Background)
    {
        return Step(PictureLoader::GetProvider(PictureType::Local, target), PictureProviderDirection::Next);
    }

    // Returns whether the chosen file was applied. std::nullopt stands for a user who chooses
    // nothing, which gives false just as a broken file does.
    static bool Pick(const std::optional<File>& file)
    {
        const auto user = std::make_shared<ChoosingUser>(file);
        Choosers::Install(user);
        const bool used = WaitFor(PersonalizationHelper::UseImageAsAsync(Background));
        // The dialog offers every type that an album takes, JPEG XR's included.
        EXPECT_THAT(user->Offered,
                    testing::ElementsAre(".png", ".jpg", ".jpeg", ".bmp", ".dib", ".jfif", ".jpe", ".gif", ".tif",
                                         ".tiff", ".wdp"));
        return used;
    }

    QColor DesktopColor() const { return ColorAt(ReadPicture(m_desktop.Background().value())); }
};

TEST_F(LocalPictureProviderTest, SlideshowShowsEachPictureAlsoOnReturningToAFolder)
{
    MakeFile("Album/a/1.jpg", Jpeg(Qt::red));
    MakeFile("Album/a/2.jpg", Jpeg(Qt::green));
    MakePicture("Album/b/1.png", DrawPlain({100, 100}, Qt::blue));

    for (const QColor color : {Qt::red, Qt::green, Qt::blue, Qt::red}) {
        const SharedPicture picture = Next();
        ASSERT_TRUE(Use(Background, picture));
        EXPECT_THAT(DesktopColor(), IsAbout(color));
        EXPECT_THAT(ColorAt(ReadPicture(File(picture->BackgroundPreviewUrl().toLocalFile()))), IsAbout(color));
        EXPECT_EQ(SizeOf(m_desktop.Background()->Url()), Display);
        // The count stays at three on each step, so the files of pictures shown before do not pile
        // up.
        EXPECT_THAT(NamesIn(Cache(PictureType::Local)), testing::SizeIs(3));
    }
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_F(LocalPictureProviderTest, TargetsKeepTheirOwnPictureFromOneAlbum)
{
    MakeFile("Album/1.jpg", Jpeg(Qt::red));
    MakeFile("Album/2.jpg", Jpeg(Qt::green));
    // Separate positions give the background red and the lock screen red, then green. A single
    // shared position would give red, green, red over these three steps and leave red on the lock
    // screen.
    ASSERT_TRUE(Use(Background, Next()));
    ASSERT_TRUE(Use(LockScreen, Next(LockScreen)));
    ASSERT_TRUE(Use(LockScreen, Next(LockScreen)));

    ASSERT_TRUE(WaitFor(PersonalizationHelper::ReuseLocalImageAsAsync(Background)));
    EXPECT_THAT(DesktopColor(), IsAbout(Qt::red));
    EXPECT_THAT(ColorAt(ReadPicture(*m_desktop.LockScreen())), IsAbout(Qt::green));
}

TEST_F(LocalPictureProviderTest, FiveBrokenFilesChangeNothingAndTheAlbumMovesOn)
{
    const QByteArray whole = Encode(DrawQuarters({640, 480}));
    MakeFile("Album/0.jpg", Jpeg(Qt::red));
    // These become 1.jpg to 6.jpg, one more than a single step tries. The first step after red
    // gives up at 5.jpg; the next passes over 6.jpg and reaches 9.jpg.
    const QByteArray broken[] = {"", "no picture", whole.first(whole.size() / 2), whole.first(20), "", ""};
    for (int number = 0; const QByteArray& content : broken)
        MakeFile(Format("Album/{0}.jpg", ++number), content);
    MakeFile("Album/9.jpg", Jpeg(Qt::green));

    ASSERT_TRUE(Use(Background, Next()));
    const auto record = Settings::For(Background).CurrentLocalPictureRecord();
    const QStringList cache = ContentsOf(Cache(PictureType::Local));

    EXPECT_EQ(Next(), nullptr);
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("WSP001"));
    // The position moves on although nothing was shown. If it stayed at 0.jpg, the next step would
    // meet the same five files again and the album would be stuck.
    EXPECT_TRUE(Settings::For(Background).LastLocalPicture().endsWith("5.jpg"));
    EXPECT_EQ(Settings::For(Background).CurrentLocalPictureRecord(), record);
    EXPECT_EQ(ContentsOf(Cache(PictureType::Local)), cache);

    ASSERT_TRUE(Use(Background, Next()));
    EXPECT_THAT(DesktopColor(), IsAbout(Qt::green));
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("WSP001"));
}

TEST_F(LocalPictureProviderTest, AnAlbumPositionThatCannotBeStoredFailsTheFileAsItsCacheFillWould)
{
    MakeFile("Album/0.jpg", Jpeg(Qt::red));
    MakeFile("Album/1.jpg", Jpeg(Qt::green));
    // As a full disk would, for that file alone.
    const QString path = XdgFolders::Configuration().FileNamed("settings.db").Path();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path), &database), SQLITE_OK);
    // An SQLite trigger covers a single event, and the position may be written as a new row or
    // over an old one.
    for (const char* event : {"INSERT", "UPDATE"}) {
        // Aborts only a write of LastLocalPicture whose value contains 0.jpg, so other settings
        // and a position at 1.jpg can still be stored.
        const QByteArray trigger = Format("CREATE TRIGGER Refuse{0} BEFORE {0} ON setting "
                                          "WHEN NEW.key = 'LastLocalPicture' AND NEW.value LIKE '%0.jpg%' "
                                          "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
                                          QString(event))
                                       .toUtf8();
        EXPECT_EQ(sqlite3_exec(database, trigger, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    }
    // The triggers live in the database file and not in this connection, so they act on the
    // application's own writes after the close.
    sqlite3_close(database);

    // The album cannot move past the file, so it comes again, and is not tried again.
    EXPECT_EQ(Next(), nullptr);
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("WSP001"));
    EXPECT_EQ(Settings::For(Background).CurrentLocalPictureRecord(), std::nullopt);
}

TEST_F(LocalPictureProviderTest, JpegXrIsFittedInItsCodecAndShownAsJpeg)
{
    MakeFile("Album/1.wdp", EncodeImage(DrawQuarters({640, 480}), ImageCodec::JpegXr));
    MakeFile("Album/2.wdp", HostileJpegXr());
    MakeFile("Album/3.jpg", Jpeg(Qt::green));

    const SharedPicture picture = Next();
    ASSERT_TRUE(Use(Background, picture));
    EXPECT_EQ(m_desktop.Background()->FileType(), ".jpg");
    EXPECT_THAT(ReadPicture(*m_desktop.Background()), HasQuarters());
    // The copy, its fitted rendering and that one's preview.
    const QStringList cached = NamesIn(Cache(PictureType::Local));
    EXPECT_THAT(cached.filter(".wdp"), testing::SizeIs(3));
    // Reads the codec from the content, as a name ending in .wdp would not reveal a JPEG written
    // under it.
    for (const QString& name : cached)
        EXPECT_EQ(ReadPictureInfo(Cache(PictureType::Local).FileNamed(name).ReadAll()).Codec, ImageCodec::JpegXr)
            << name.toStdString();
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());

    // The hostile picture costs only itself: the album goes on past it.
    ASSERT_TRUE(Use(Background, Next()));
    EXPECT_THAT(DesktopColor(), IsAbout(Qt::green));
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());

    ASSERT_TRUE(
        Pick(MakeFile("Pictures/picked.wdp", EncodeImage(DrawPlain({300, 200}, Qt::blue), ImageCodec::JpegXr))));
    EXPECT_THAT(DesktopColor(), IsAbout(Qt::blue));
}

TEST_F(LocalPictureProviderTest, CaptionComesFromTheFilesMetadata)
{
    const struct {
        QString Title;
        QString Subject;
        QString Copyright;
        QString Caption;
    } rows[] = {
        {"Alps", "A hut", "Ann", "Alps. A hut (© Ann)"}, {"a HUT", "A hut", "", "A hut"}, {"Alps", "", "Ann", "Alps"}};
    for (const auto& row : rows) {
        PictureMetadata metadata;
        for (const auto& [name, text] :
             Properties{{"Title", row.Title}, {"Subject", row.Subject}, {"Copyright", row.Copyright}}) {
            if (!text.isEmpty())
                metadata.Set("System." + name, text);
        }
        // Overwrites the album's single file, so each step returns to the same path and the
        // caption has to come from the new content.
        MakeFile("Album/1.jpg", WithPictureMetadata(Jpeg(Qt::red), metadata));
        EXPECT_EQ(Next()->FormattedDescription(), row.Caption);
    }
}

TEST_F(LocalPictureProviderTest, PickedPhotoIsAppliedAndNothingElseReplacesIt)
{
    const File photo = MakeFile("Elsewhere/photo.jpg", Jpeg(Qt::blue));
    ASSERT_TRUE(Pick(photo));
    EXPECT_THAT(DesktopColor(), IsAbout(Qt::blue));

    EXPECT_FALSE(Pick(std::nullopt));
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
    EXPECT_FALSE(Pick(MakeFile("Elsewhere/broken.jpg")));
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("WSP001"));

    const SharedPicture current = Settings::For(Background).CurrentLocalImage();
    EXPECT_EQ(current->LocalFilePath(), photo.Url());
    const QImage bitmap = WaitFor(current->GetImageAsync(Core::NetworkConstraint::Default));
    // This is the full size of the picked file, not the 320 by 180 of a rendering for the display.
    EXPECT_EQ(bitmap.size(), QSize(640, 480));
    EXPECT_THAT(ColorAt(bitmap), IsAbout(Qt::blue));
}

TEST_F(LocalPictureProviderTest, UserHearsOfAMissingPickerAndOfAFileOutOfReach)
{
    QStringList messages;
    Core::UserMessages::ShowMessageAction = [&](const QString&, const QString& message) {
        messages << message;
        // The inner coroutine captures nothing, so it does not depend on the temporary lambda that
        // starts it.
        return []() -> QCoro::Task<> { co_return; }();
    };
    // No user is installed yet, so there is no picker. This has to run before Pick, which installs
    // one.
    EXPECT_FALSE(WaitFor(PersonalizationHelper::UseImageAsAsync(Background)));
    EXPECT_FALSE(Pick(Home().FileNamed("gone.jpg")));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "Something went wrong");
    EXPECT_TRUE(messages[1].startsWith("This picture is not on this computer"));
}

TEST_F(LocalPictureProviderTest, HasNoWayBackAndNeedsATarget)
{
    const auto provider = PictureLoader::GetProvider(PictureType::Local, Background);
    EXPECT_EQ(Step(provider, PictureProviderDirection::Previous), nullptr);
    EXPECT_EQ(m_telemetry.LastError("LRP001").Get("Direction"), "Previous");
    EXPECT_THROW(Next(PersonalizationTarget::None), Unsupported);
}

TEST_F(LocalPictureProviderTest, NewDisplayRendersThePictureAgainFromTheCopy)
{
    const File original = MakeFile("Album/1.jpg", Jpeg(Qt::red));
    ASSERT_TRUE(Use(Background, Next()));
    // With the original gone, the new size can be rendered only from the copy in the cache.
    original.Delete();

    Settings::GeneralSettings().SetDisplaySize({400, 300});
    WaitFor(CacheHelper::UpdateOptimalSizeAsync({400, 300}));
    const auto wallpaper = m_desktop.Background();
    EXPECT_EQ(SizeOf(wallpaper->Url()), QSize(400, 300));

    WaitFor(CacheHelper::UpdateOptimalSizeAsync({400, 300}));
    EXPECT_EQ(m_desktop.Background(), wallpaper);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
