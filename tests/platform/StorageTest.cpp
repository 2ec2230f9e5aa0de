/*
 * Runs the storage classes against real files and folders, most of them laid out under the test's
 * home by MakeFile and MakeFolder. The cases on atomic writing check the folder's listing as well
 * as the content, so a draft left behind fails them. One case kills a second process in the middle
 * of its write, because a draft is abandoned only once its writer is gone.
 */
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <QStorageInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;

// Hidden files count too, so a draft shows up even under a dotted name. QDir sorts by name unless
// told otherwise, and the ElementsAre checks rely on that order.
QStringList Entries(const Folder& folder)
{
    return QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden);
}

TEST(Storage, ANameCannotLeadOutOfItsFolder)
{
    // The explicit length of 3 keeps the zero byte in the last name; without it the string would
    // end after "a", which is a valid name.
    for (const QString& name : QStringList{"", ".", "..", "../x", "/etc/passwd", QString::fromLatin1("a\0b", 3)})
        EXPECT_THROW(Home().FileNamed(name), InvalidArgument) << name.toStdString();
    EXPECT_EQ(Home().FileNamed("..a\\b").Parent(), Home());
}

TEST(Storage, PlaceIdIsTheFoldersIdAndTheName)
{
    // Stored in settings and in the names of cached files, so it must never change.
    EXPECT_EQ(File("/photos//trip/../a.jpg").PlaceId(), "407DD20B96399E27\\a.jpg");
    EXPECT_NE(File("/Photos/a.jpg").PlaceId(), File("/photos/a.jpg").PlaceId());
}

TEST(Storage, AWalkFollowsLinksButVisitsEachFolderOnce)
{
    const Folder album = MakeFolder("album");
    const Folder inner = MakeFolder("album/a/b");
    MakeFolder("album/.thumbnails");
    QFile::link(album.Path(), inner.FileNamed("up").Path());
    QFile::link(MakeFolder("elsewhere").Path(), album.FileNamed("linked").Path());
    QFile::link("loop", album.FileNamed("loop").Path());

    // Nearer folders come first, so inner follows linked. The hidden folder is left out, "up"
    // leads back to album, which is not its own descendant, and "loop" leads to no folder at all.
    EXPECT_THAT(album.Descendants(), ElementsAre(album.FolderNamed("a"), album.FolderNamed("linked"), inner));
}

TEST(Storage, ThePicturesLibraryFollowsTheUserFoldersButIsNeverTheHome)
{
    MakeFile(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(XdgFolders::Pictures(), Home().FolderNamed("Bilder"));
    MakeFile(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n");
    EXPECT_EQ(XdgFolders::Pictures(), Home().FolderNamed("Pictures"));
}

TEST(AtomicFile, CollisionsFollowTheOptionAndLeaveNoDraft)
{
    const File source = MakeFile("new", "new");
    const File target = MakeFile("out/a.jpg", "old");

    EXPECT_THROW(CopyAtomically(source, target, IfExists::Fail), FileSystemException);
    // The default option replaces, as the last copy shows, so it is the missing source that throws
    // here.
    EXPECT_THROW(CopyAtomically(Home().FileNamed("missing"), target), FileSystemException);
    EXPECT_EQ(CopyAtomically(source, target, IfExists::Open).ReadAll(), "old");
    EXPECT_EQ(CopyAtomically(source, target, IfExists::UseFreeName).ReadAll(), "new");
    EXPECT_EQ(target.ReadAll(), "old");
    EXPECT_EQ(CopyAtomically(source, target).ReadAll(), "new");
    EXPECT_THAT(Entries(target.Parent()), ElementsAre("a (2).jpg", "a.jpg"));
}

ino_t InodeOf(const File& file)
{
    struct stat status{};
    stat(QFile::encodeName(file.Path()).constData(), &status);
    return status.st_ino;
}

TEST(AtomicFile, ALinkSharesTheContentUntilEitherIsRewritten)
{
    const File source = MakeFile("cache/fitted.jpg", "fitted");
    const File target = MakeFile("applied/copy.jpg", "old");
    EXPECT_EQ(LinkAtomically(source, target).ReadAll(), "fitted");
    EXPECT_EQ(InodeOf(target), InodeOf(source));
    // A rename onto another name of the same file does nothing, and would leave the draft.
    EXPECT_EQ(LinkAtomically(source, target).ReadAll(), "fitted");
    EXPECT_THAT(Entries(target.Parent()), ElementsAre("copy.jpg"));

    // A write has to put a new file in place of the name; writing into the shared inode would
    // change the other name too.
    WriteAtomically(source, "fitted again");
    EXPECT_EQ(target.ReadAll(), "fitted");
    WriteAtomically(target, "replaced");
    EXPECT_EQ(source.ReadAll(), "fitted again");
    EXPECT_THAT(Entries(target.Parent()), ElementsAre("copy.jpg"));
    EXPECT_THROW(LinkAtomically(Home().FileNamed("missing"), target), FileSystemException);
    EXPECT_EQ(target.ReadAll(), "replaced");

    // Where no link can be made, a copy is.
    const Folder memory("/dev/shm");
    if (memory.Exists() && QStorageInfo(memory.Path()) != QStorageInfo(Home().Path())) {
        // This folder lies outside the test's home, so the process id keeps runs side by side
        // apart.
        const File elsewhere = memory.FileNamed(QString("solvane-test-%1").arg(getpid()));
        WriteAtomically(elsewhere, "from elsewhere");
        EXPECT_EQ(LinkAtomically(elsewhere, target).ReadAll(), "from elsewhere");
        elsewhere.Delete();
        EXPECT_EQ(target.ReadAll(), "from elsewhere");
    }
}

// Stops in pause() with the draft written but not put in place. It speaks only after Write, so the
// test knows that there is a draft before it looks.
const ChildRole HalfWriter("half-writer", [](const QStringList& arguments) {
    AtomicFile file{File(arguments[0])};
    file.Write("half");
    ChildRole::Say("writing");
    pause();
});

TEST(AtomicFile, AKilledWriterLeavesTheOldContentAndADraftThatIsSweptUp)
{
    const File target = MakeFile("out/a.jpg", "old");
    ChildProcess writer(HalfWriter, {target.Path()});
    ASSERT_TRUE(writer.WaitForOutput("writing"));

    // The writer still lives, so its draft must survive this sweep: the two entries are the target
    // and the draft.
    RemoveAbandonedDrafts(target.Parent());
    EXPECT_EQ(Entries(target.Parent()).size(), 2);

    writer.Kill();
    RemoveAbandonedDrafts(target.Parent());
    EXPECT_THAT(Entries(target.Parent()), ElementsAre("a.jpg"));
    EXPECT_EQ(target.ReadAll(), "old");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
