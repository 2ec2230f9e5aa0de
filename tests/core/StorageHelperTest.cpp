/*
 * Exercises the StorageHelper functions on real files and folders below the test's home and checks
 * which failures end up in telemetry. Most calls answer a failure with an empty or false result,
 * so the recorded SRH codes are what tells an ordinary absence from an unexpected fault. The codes
 * are compared in call order, which makes the sequence of calls inside a test part of its
 * expectation.
 */
#include "core/storage/StorageHelper.h"

#include "tests/support/PrivateBus.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"

#include <QBuffer>
#include <QImage>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core::StorageHelper;
using testing::ElementsAre;
using testing::IsEmpty;

class Storage : public testing::Test {
protected:
    static File MakePicture(const QString& name, const char* format)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        // Fills row by row, so pixel 65 lands at column 1, row 1. The factor spreads the colours,
        // which makes a lossy second encoding likely to show. Late products outgrow 24 bits (3071
        // * 7919 is 24319249), but the OR keeps the top byte at 0xFF and the pixel opaque.
        for (int pixel = 0; pixel < 64 * 48; ++pixel)
            image.setPixel(pixel % 64, pixel / 64, 0xFF000000u | (pixel * 7919u));
        QBuffer buffer;
        image.save(&buffer, format);
        return MakeFile(name, buffer.data());
    }

    TelemetryRecorder& m_reports = TelemetryRecorder::Install();
};

TEST_F(Storage, WhatIsMerelyMissingIsNotReported)
{
    const Folder folder = MakeFile("cache/a.jpg").Parent();
    // Gives "../secret" below an existing target outside the folder; the lookup must still come
    // back empty and unreported.
    MakeFile("secret");

    EXPECT_EQ(WaitFor(TryGetFolderAsync(folder.Parent(), "cache")), folder);
    for (const char* name : {"gone", " ", "../secret"})
        EXPECT_FALSE(WaitFor(TryGetFolderAsync(folder, name))) << name;
    EXPECT_FALSE(WaitFor(TryGetFolderAsync(folder, "a.jpg")));
    EXPECT_FALSE(WaitFor(TryGetFolderFromPathAsync(folder.FolderNamed("gone").Path())));
    EXPECT_THAT(WaitFor(TryGetFilesAsync(folder.FolderNamed("gone"))), IsEmpty());
    WaitFor(TryDeleteItemAsync(folder.FileNamed("gone")));
    // Deleting nothing is normally reported as SRH006, as the next test shows; the option keeps it
    // quiet.
    WaitFor(TryDeleteItemAsync(std::nullopt, {.isTelemetryEnabled = false}));

    EXPECT_THAT(m_reports.ErrorCodes(), IsEmpty());
}

TEST_F(Storage, EachUnexpectedFailureIsReportedOnceUnderItsCode)
{
    const Folder loop = Home().FolderNamed("loop");
    // The link points at itself, so resolving the path fails with an error other than "not found".
    // That is why the same calls that stay quiet for a missing folder report here.
    QFile::link("loop", loop.Path());

    EXPECT_FALSE(WaitFor(TryGetFolderFromPathAsync(loop.Path())));
    EXPECT_FALSE(WaitFor(CheckingUserRightsAsync(loop.Path())));
    // A missing file asked for by path is reported, while a missing folder is not.
    EXPECT_FALSE(WaitFor(TryGetFileFromPathAsync(Home().FileNamed("gone").Path())));
    EXPECT_FALSE(WaitFor(TryCreateFolderAsync(Home(), "")));
    EXPECT_FALSE(WaitFor(TryCreateFolderAsync(Home(), "..")));
    WaitFor(TryDeleteItemAsync(std::nullopt));
    WaitFor(TryDeleteItemAsync(loop.FileNamed("a")));
    EXPECT_FALSE(WaitFor(ShowInFileManagerAsync(File("bare.jpg"))));
    EXPECT_THROW(WaitFor(OpenFileAsync({".jpg"})), Unsupported);

    // One code for each call above, in the same order. The last, SRH021, shows that OpenFileAsync
    // reports and throws as well.
    EXPECT_THAT(m_reports.ErrorCodes(),
                ElementsAre("SRH010", "SRH002", "SRH022", "SRH007", "SRH008", "SRH006", "SRH001", "SRH023", "SRH021"));
    EXPECT_EQ(m_reports.LastError("SRH008").Get("Parent"), Home().Path());
    EXPECT_EQ(m_reports.LastError("SRH008").Get("DesiredName"), "..");
}

TEST_F(Storage, ATokenStaysWhileOtherSettingsNeedIt)
{
    const QString token = AddFolderToken(MakeFolder("album"));
    const auto isListed = [&] { return WaitFor(CheckingUserRightsAsync(token, {})); };

    // UsedStorageItemTokens is not set yet, so the call ends in SRH016 and the token survives, as
    // isListed confirms further down.
    RemoveFolderToken(token, 1);
    EXPECT_THAT(m_reports.ErrorCodes(), ElementsAre("SRH016"));
    // The token is in use twice, more than the 1 passed to RemoveFolderToken, so it has to stay.
    // With the single use in the later list it goes.
    UsedStorageItemTokens = [&] { return QStringList{token, "other", token}; };
    RemoveFolderToken(token, 1);
    EXPECT_TRUE(isListed());

    UsedStorageItemTokens = [&] { return QStringList{token, "other"}; };
    RemoveFolderToken(token, 1);
    EXPECT_FALSE(isListed());

    EXPECT_TRUE(WaitFor(CheckingUserRightsAsync("$v1-1", Home().Path())));
    // A token asked for a file does not pass, although the path beside it is the one accepted in
    // the line above.
    EXPECT_FALSE(WaitFor(CheckingUserRightsAsync(AddFolderToken(MakeFile("file")), Home().Path())));
}

TEST_F(Storage, MetadataIsAddedWithoutTouchingThePixels)
{
    // The title starts with "lang=" and holds a comma and non-Latin letters; it must come back as
    // plain text, character for character.
    const Properties texts{{"System.Title", "lang=Zürich, 東京"},
                           {"System.Subject", "Été"},
                           {"System.Copyright", "© Ann"},
                           {"System.Author", "Ann"}};
    // The empty comment and the blank name must leave nothing behind: the comment is asked for
    // below and is absent from the result.
    Platform::PictureMetadata metadata{
        {"System.DateAcquired", QDateTime({2026, 3, 1}, {8, 0}, Qt::UTC)}, {"System.Comment", {}}, {" ", "skipped"}};
    for (const auto& [name, text] : texts)
        metadata.Set(name, text);

    for (const char* format : {"jpeg", "png"}) {
        const File file = MakePicture("picture", format);
        const QImage before(file.Path());

        // Writes older values first, so the second call has to replace them and not add to them.
        WaitFor(AddImageMetadataAsync(file, {{"System.Title", "Earlier"}, {"System.Author", "Earlier"}}));
        WaitFor(AddImageMetadataAsync(file, metadata));

        const QStringList names{"System.Title", "System.Subject", "System.Comment", "System.Copyright",
                                "System.Author"};
        EXPECT_EQ(WaitFor(GetImageMetadataAsync(file, names)), texts) << format;
        // Holds for JPEG too, where decoding and encoding again would alter pixels, so the image
        // data has to be carried over as it is.
        EXPECT_EQ(QImage(file.Path()), before) << format;
    }
    EXPECT_THAT(m_reports.ErrorCodes(), IsEmpty());
}

TEST_F(Storage, AFileThatTakesNoMetadataStaysAsItWas)
{
    // One file is a valid picture of a format that takes no metadata (SRH013), the other merely
    // has a picture's name (SRH015). Reading from either gives an empty result without a further
    // report.
    for (const File& file : {MakePicture("a.bmp", "bmp"), MakeFile("b.jpg", QByteArray(200, 'x'))}) {
        const QByteArray before = file.ReadAll();
        WaitFor(AddImageMetadataAsync(file, {{"System.Title", "Title"}}));
        EXPECT_EQ(file.ReadAll(), before);
        EXPECT_TRUE(WaitFor(GetImageMetadataAsync(file, {"System.Title"})).IsEmpty());
    }
    EXPECT_THAT(m_reports.ErrorCodes(), ElementsAre("SRH013", "SRH015"));
    EXPECT_EQ(m_reports.LastError("SRH013").Get("System.Title"), "Title");
    EXPECT_THROW(WaitFor(GetImageMetadataAsync(Home().FileNamed("gone.jpg"), {"System.Title"})), FileSystemException);
}

TEST_F(Storage, AFileIsShownByTheFileManagerOrElseItsFolderIsOpened)
{
    const PrivateBus bus(QDBusConnection::SessionBus);
    InstallFakeProgram("xdg-open", "touch \"$1/opened\"");
    const File file = MakeFile("my pictures/a.jpg");
    EXPECT_TRUE(WaitFor(ShowInFileManagerAsync(file)));
    // The program runs in a process of its own and may finish after the call has answered, hence
    // the wait.
    EXPECT_TRUE(Eventually([&] { return file.Parent().FileNamed("opened").Exists(); }));

    const QString name = "org.freedesktop.FileManager1";
    const QString path = "/org/freedesktop/FileManager1";
    const File shown = Home().FileNamed("shown");
    const MockService manager(QDBusConnection::SessionBus, name, {name, path, name});
    // The signature "ass" is an array of strings followed by a string. The method body writes the
    // first element of the array, the URI of the file, into "shown".
    manager.Call(
        path, MockService::MockInterface, "AddMethod",
        {name, "ShowItems", "ass", "", Format("with open('{0}', 'w') as f: f.write(args[0][0])", shown.Path())});
    EXPECT_TRUE(WaitFor(ShowInFileManagerAsync(file)));
    // The space arrives as %20, so the path is passed on as an encoded URI.
    EXPECT_TRUE(shown.ReadAll().endsWith("/my%20pictures/a.jpg"));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
