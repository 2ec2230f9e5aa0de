/*
 * Exercises the choice of the next picture, in order and at random, on small trees of real files,
 * and the copying of a picture into an atomic file. Helpers turn space-separated names into files,
 * albums and expected walks, so no name in a table may hold a space. The walker is told the
 * current place with each call, so the ordered test feeds every result back as the next starting
 * point.
 */
#include "core/storage/AlbumWalker.h"

#include "core/storage/StorageHelper.h"
#include "tests/support/Testing.h"

#include <set>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Core;
using Platform::File;
using testing::ElementsAre;

const QStringList Extensions{".jpg", ".png"};

void MakeFiles(const QString& paths)
{
    for (const QString& path : paths.split(' ', Qt::SkipEmptyParts))
        MakeFile(path);
}

// Numbers the tokens by the count so far, $v1-1, $v1-2 and so on, so each name gets an entry of
// its own, in the order given.
AlbumFolders Albums(const QString& names)
{
    AlbumFolders albums;
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts))
        albums.Set(Format("$v1-{0}", albums.Count() + 1), Home().Path() + '/' + name);
    return albums;
}

File InHome(const QString& path)
{
    return File(Home().Path() + '/' + path);
}

QString Relative(const std::optional<AlbumFile>& file)
{
    return file ? QDir::home().relativeFilePath(file->Path()) : "none";
}

struct WalkCase {
    const char* Name;
    QString Files;
    QString Albums;
    QString Current;
    QString Walk;
    bool IncludesSubFolders = true;
};

// Most walks end on their first picture to show that the order wraps round. For the missing
// img3.jpg the row expects b/1.jpg and not img10.jpg: compared as plain text, all the names left
// in that folder sort before img3.jpg. An album that is gone falls back to Pictures, but one that
// exists without pictures yields "none".
const WalkCase WalkCases[] = {
    {"NumbersCountAsNumbers", "a/img10.jpg a/img2.JPG a/img1.png a/notes.txt a/.hidden.jpg", "a", "",
     "a/img1.png a/img2.JPG a/img10.jpg a/img1.png"},
    {"NearNamesakesAllComeUp", "a/x1.jpg a/x01.jpg a/X1.jpg a/y\\z.jpg a/z.jpg", "a", "",
     "a/x01.jpg a/x1.jpg a/X1.jpg a/y\\z.jpg a/z.jpg a/x01.jpg"},
    {"SubFoldersGoByTheirOwnNames", "a/1.jpg a/z/2.jpg a/z/b/3.jpg a/C/4.jpg a/e/x.txt", "a", "",
     "a/1.jpg a/z/b/3.jpg a/C/4.jpg a/z/2.jpg a/1.jpg"},
    {"SubFoldersOnlyWhenAsked", "a/1.jpg a/s/2.jpg b/3.jpg", "b a", "", "b/3.jpg a/1.jpg b/3.jpg", false},
    {"AFolderOfTwoAlbumsComesOnce", "a/1.jpg a/s/2.jpg b/3.jpg", "a/s b a", "", "a/s/2.jpg b/3.jpg a/1.jpg a/s/2.jpg"},
    {"ADeletedPictureIsFollowedByItsSuccessor", "a/a1.jpg a/b1.jpg a/c1.jpg", "a", "a/b0.jpg", "a/b1.jpg"},
    {"ADeletedPictureAtTheEndLeadsOn", "a/img1.jpg a/img2.jpg a/img10.jpg b/1.jpg", "a b", "a/img3.jpg", "b/1.jpg"},
    {"AMovedFolderIsFoundByName", "a/1.jpg b/Trip/1.jpg b/Trip/2.jpg", "a b", "old/trip/1.JPG", "b/Trip/2.jpg"},
    {"LostAlbumsFallBackToPictures", "Pictures/1.jpg", "gone", "", "Pictures/1.jpg Pictures/1.jpg"},
    {"NothingToShow", "a/notes.txt Pictures/1.jpg", "a", "", "none"},
};

class OrderedWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(OrderedWalk, GoesOnFromTheCurrentPicture)
{
    qputenv("LC_ALL", "C");
    const WalkCase& row = GetParam();
    MakeFiles(row.Files);
    const AlbumWalker provider(row.IncludesSubFolders);

    QString fileId = row.Current.isEmpty() ? "" : InHome(row.Current).PlaceId();
    QString folderId = row.Current.isEmpty() ? "" : InHome(row.Current).Parent().PlaceId();
    QStringList walk;
    // The spaces in Walk set the number of picks: three spaces mean four names, and "none" means a
    // single pick.
    while (walk.size() <= row.Walk.count(' ')) {
        const auto next = WaitFor(provider.GetNextFileByOrderAsync(Albums(row.Albums), folderId, fileId, Extensions));
        walk << Relative(next);
        // Both ids move on together, because the walker needs the folder as well as the file to
        // find its place.
        fileId = next ? next->PlaceId() : "";
        folderId = next ? next->ParentFolder().value().PlaceId() : "";
    }
    EXPECT_EQ(walk.join(' '), row.Walk);
}

INSTANTIATE_TEST_SUITE_P(, OrderedWalk, testing::ValuesIn(WalkCases), RowName);

/// Everything that 200 random picks come up with.
std::set<QString> Draw(const AlbumWalker& provider, const AlbumFolders& albums, const QString& current = "x")
{
    // With three equally likely pictures, the chance that 200 picks miss one is below 1 in 10^34.
    // The default "x" names a file that no test creates, so it rules out no picture.
    std::set<QString> drawn;
    for (int pick = 0; pick < 200; ++pick)
        drawn.insert(Relative(WaitFor(provider.GetNextRandomFileAsync(albums, InHome(current).PlaceId(), Extensions))));
    return drawn;
}

TEST(RandomPick, ReachesEveryPictureButTheCurrentOne)
{
    MakeFiles("a/1.jpg a/2.jpg a/s/1.jpg a/empty/x.txt b/3.png");
    AlbumFolders albums = Albums("a gone");
    // This album has a token but no path, so it can be found through the token alone.
    albums.Set(StorageHelper::AddFolderToken(Home().FolderNamed("b")), std::nullopt);

    // The current picture is ruled out by its place and not by its name: a/s/1.jpg is still drawn.
    // The album "gone" adds nothing and does no harm.
    EXPECT_THAT(Draw(AlbumWalker(true), albums, "a/1.jpg"), ElementsAre("a/2.jpg", "a/s/1.jpg", "b/3.png"));
    EXPECT_THAT(Draw(AlbumWalker(false), albums, "a/1.jpg"), ElementsAre("a/2.jpg", "b/3.png"));
}

TEST(RandomPick, RepeatsTheCurrentPictureOnlyWhenThereIsNoOther)
{
    MakeFiles("a/1.jpg b/2.jpg");
    EXPECT_THAT(Draw(AlbumWalker(true), Albums("a b"), "a/1.jpg"), ElementsAre("b/2.jpg"));
    EXPECT_THAT(Draw(AlbumWalker(true), Albums("a"), "a/1.jpg"), ElementsAre("a/1.jpg"));
}

TEST(RandomPick, UsesThePicturesLibraryForNoAlbumsButNotForLostOnes)
{
    MakeFiles("Pictures/1.jpg");
    EXPECT_THAT(Draw(AlbumWalker(true), {}), ElementsAre("Pictures/1.jpg"));
    // An unknown token without a path still counts as an album, so the pick ends empty although
    // Pictures has a file.
    EXPECT_THAT(Draw(AlbumWalker(true), {{"{stale}", std::nullopt}}), ElementsAre("none"));
}

TEST(RandomPick, PassesOverPlaceholdersOnceAsked)
{
    MakeFiles("a/here.jpg");
    // Growing an empty file to 1 MiB gives it a length without any data having been written, which
    // is what the walker takes for a placeholder.
    QFile::resize(MakeFile("a/remote.jpg", "").Path(), 1 << 20);
    AlbumWalker provider(false);

    EXPECT_THAT(Draw(provider, Albums("a")), ElementsAre("a/here.jpg", "a/remote.jpg"));
    provider.SetSkipsIncompleteFiles(true);
    EXPECT_THAT(Draw(provider, Albums("a")), ElementsAre("a/here.jpg"));
}

TEST(AlbumFile, ACopyTouchesNoFileBeforeItIsCommitted)
{
    const AlbumFile source(MakeFile("cache/photo.jpg", "photo"));
    const File target = MakeFile("cache/current.jpg", "old");

    // The failed copy aims at the same target, so the later check for "old" also proves that the
    // failure left it alone.
    Platform::AtomicFile lost(target);
    EXPECT_THROW(WaitFor(AlbumFile(InHome("gone.jpg")).CopyIntoAsync(&lost)), UnreachableFileException);

    Platform::AtomicFile copy(target);
    EXPECT_TRUE(WaitFor(source.CopyIntoAsync(&copy)));
    // The order is copy, sync, commit; until CommitSynced the target must still read "old".
    EXPECT_TRUE(WaitFor(AlbumFile::SyncCopyAsync(&copy)));
    EXPECT_EQ(target.ReadAll(), "old");
    copy.CommitSynced();
    EXPECT_EQ(target.ReadAll(), "photo");
    EXPECT_EQ(source.ReadAll(), "photo");
}

TEST(AlbumFile, AFullDiskIsNotWorthAReport)
{
    EXPECT_FALSE(AlbumWalker::IsWorthReporting(FileSystemException("write", "x", ENOSPC)));
    // The second error is the counterpart: being a FileSystemException is not enough to keep an
    // error out of the reports.
    EXPECT_TRUE(AlbumWalker::IsWorthReporting(FileSystemException("write", "x", EACCES)));
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
