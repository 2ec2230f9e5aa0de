/*
 * Works the slideshow's list of albums as a user would and checks which pictures then reach the
 * desktop. The constructor stores Slideshow as the background's source before a test opens its
 * window. An album holds one picture with a known landscape, so the name read back from the
 * wallpaper tells which album was played. The last test leaves the window out and works the view
 * model itself, because it needs two validations under way at once.
 */
#include "personalization/viewmodels/TargetAlbums.h"

#include "platform/storage/TokenTable.h"
#include "tests/app/ChooserStandIn.h"
#include "tests/personalization/TargetPageFixture.h"

namespace Orvinel::SolvaneApp::Testing {

namespace {

using namespace Data;
using namespace Platform;

class TargetAlbums : public TargetPageFixture {
protected:
    TargetAlbums() { m_background.Set(TargetRows::Source, PictureSourceOption::Slideshow); }

    // Returns the folder that holds the picture, so a name with a slash gives the innermost one:
    // "Trips/Lakes" yields Lakes.
    static Folder MakeAlbum(const QString& name, int landscape)
    {
        return MakePicture(name + "/picture.jpg", Landscape::All()[landscape].Draw({640, 360})).Parent();
    }

    static void Add(const TestWindow& window, const Folder& folder)
    {
        // The answer has to be in place before the click opens the picker.
        ChooserStandIn::Answer(folder);
        window.Click("AddFolder");
        window.Settle();
    }

    /// What the slideshow shows over several changes.
    QSet<QString> Played(const TestWindow& window) const
    {
        QSet<QString> names;
        // With one picture per album, three changes are enough for the two albums that a caller
        // has switched on at most; the set drops repeats. `Wallpaper` settles the window, so a
        // change is finished before the next click.
        for (int change = 0; change < 3; ++change) {
            window.Click("UpdateNow");
            names << Wallpaper(window);
        }
        return names;
    }
};

TEST_F(TargetAlbums, AddedDisabledAndRemovedAlbumsStaySoAfterARestart)
{
    MakeAlbum("Pictures", 0);
    {
        const TestWindow window;
        window.Click("AlbumSwitch0");
        Add(window, MakeAlbum("Lakes", 1));
        Add(window, MakeAlbum("Hills; and more", 2));
        EXPECT_EQ(Played(window), (QSet{TestAlbum::Name(1), TestAlbum::Name(2)}));
        // Hills moves up from index 2 to 1, which is why the second window has no `Album2` and
        // reaches Hills by `AlbumSwitch1`.
        window.Click("RemoveSource1");
        window.SaveScreenshots("target-albums", 1300);
    }

    // The first window is gone by now, so this one knows the albums only from what was stored.
    const TestWindow window;
    EXPECT_FALSE(window.IsChecked("AlbumSwitch0"));
    EXPECT_FALSE(window.Has("Album2"));
    EXPECT_EQ(Played(window), QSet{TestAlbum::Name(2)});

    // The clicks toggle: Pictures comes on and Hills goes off.
    window.Click("AlbumSwitch0");
    window.Click("AlbumSwitch1");
    EXPECT_EQ(Played(window), QSet{TestAlbum::Name(0)});
}

TEST_F(TargetAlbums, ThePageKeepsItsPlaceWhenAnAlbumGoesOrThePickerCloses)
{
    MakeAlbum("Pictures", 0);
    const TestWindow window;
    for (int album = 1; album < 8; ++album)
        Add(window, MakeAlbum(Format("Album {0}", album), album % 3));
    const QQuickItem& page = *window.Property("ContentHost", "item").value<QQuickItem*>();
    const auto scrolled = [&] { return page.property("contentY").toDouble(); };

    // The keys bring a control below the fold into view.
    window.Reach("Source");
    const QQuickItem& shuffleSwitch = window.Find("IsRandomSlideshow");
    // Measured anew at each call, against the page's visible frame and not its scrolled content: a
    // top beyond the page's height lies below the fold.
    const auto shuffle = [&] { return shuffleSwitch.mapRectToItem(&page, shuffleSwitch.boundingRect()); };
    ASSERT_GT(shuffle().top(), page.height());
    window.TabTo("IsRandomSlideshow");
    window.Settle();
    EXPECT_GT(shuffle().top(), 0);
    EXPECT_LT(shuffle().bottom(), page.height());

    window.Reach("RemoveSource6");
    const double before = scrolled();
    // A jump to the top has to fail the check below: from more than 100 to 0 is further than the
    // 80 allowed.
    ASSERT_GT(before, 100);
    window.Click("RemoveSource6");
    window.Settle();
    EXPECT_NEAR(scrolled(), before, 80) << "after removing an album";
    // The keys go on from where the album was.
    window.Press(Qt::Key_Tab);
    window.Settle();
    EXPECT_NEAR(scrolled(), before, 160) << "at the next key, on " << window.Focused().toStdString();

    window.Reach("AddFolder");
    const double beforeAdding = scrolled();
    Add(window, MakeAlbum("Album 9", 1));
    EXPECT_NEAR(scrolled(), beforeAdding, 80) << "after adding one";
    const double beforeCancelling = scrolled();
    ChooserStandIn::Answer(std::nullopt);
    window.Click("AddFolder");
    window.Settle();
    EXPECT_NEAR(scrolled(), beforeCancelling, 80) << "after closing the picker";
}

TEST_F(TargetAlbums, AUserWithoutPicturesIsToldAndGetsOneByMendingThat)
{
    const TestWindow window;
    window.Click("UpdateNow");
    EXPECT_TRUE(window.Property("Problem", "message").toString().startsWith("No picture was found"));

    // Trips has its picture one level down, so adding it does not help until subfolders are
    // included.
    Add(window, MakeAlbum("Trips/Lakes", 1).Parent());
    EXPECT_TRUE(window.Has("Problem"));
    window.Click("IsRecursiveSlideshow");
    EXPECT_EQ(Wallpaper(window), TestAlbum::Name(1));
    EXPECT_FALSE(window.Has("Problem"));
}

TEST_F(TargetAlbums, EmptyAlbumsAreReportedAlsoWhileAnEarlierPhotoStaysUp)
{
    m_background.Set(TargetRows::Source, PictureSourceOption::Photo);
    const TestWindow window;
    Browse(window, MakeAlbum("Lakes", 1).FileNamed("picture.jpg"));
    window.Settle();

    m_clock.Advance(2h);
    window.Choose("Source", "Slideshow");
    EXPECT_EQ(Wallpaper(window), TestAlbum::Name(1));
    EXPECT_TRUE(window.Has("Problem"));
}

TEST_F(TargetAlbums, TheLastPictureReturnsWhileTheNextIsNotDue)
{
    MakeAlbum("Pictures", 0);
    const TestWindow window;
    window.Click("UpdateNow");
    window.Settle();
    window.Choose("Source", "Bing");
    // Makes sure that the slideshow's picture was really replaced; otherwise its return would
    // prove nothing.
    ASSERT_EQ(Wallpaper(window), PictureServices::BingLandscape().Name);

    window.Choose("Source", "Slideshow");
    EXPECT_EQ(Wallpaper(window), TestAlbum::Name(0));
}

TEST_F(TargetAlbums, VanishedAlbumsGiveWayToThePicturesLibraryAndLeaveTheOtherTargetItsToken)
{
    // `shared` is listed by both targets and `own` by the background alone, so validating the
    // background may release `own` but has to leave `shared` to the lock screen.
    const QString shared = TokenTable::Add(Home().FolderNamed("Unplugged").Path());
    const QString own = TokenTable::Add(Home().FolderNamed("Deleted").Path());
    m_background.SetSlideshowDirectories({{shared, std::nullopt}, {own, std::nullopt}});
    m_background.SetSlideshowDisabledDirectories({own});
    Settings::LockScreenSettings().SetSlideshowDirectories({{shared, std::nullopt}});

    const TestWindow window;
    window.Settle();
    EXPECT_EQ(window.Property("Album0", "description"), Home().FolderNamed("Pictures").Path());
    EXPECT_TRUE(TokenTable::Find(shared));
    EXPECT_FALSE(TokenTable::Find(own));
    EXPECT_THAT(m_background.SlideshowDisabledDirectories(), testing::IsEmpty());

    window.Click("AlbumSwitch0");
    EXPECT_TRUE(m_background.SlideshowActiveDirectories().IsEmpty());
}

TEST_F(TargetAlbums, AnEditDuringOverlappingValidationsIsStored)
{
    const QString gone = TokenTable::Add(Home().FolderNamed("Unplugged").Path());
    m_background.SetSlideshowDirectories({{gone, std::nullopt}});
    Settings::LockScreenSettings().SetSlideshowDirectories({{gone, std::nullopt}});
    const Folder lakes = MakeAlbum("Lakes", 1);
    const QString added = TokenTable::Add(lakes.Path());

    const auto albums = App::MakeModel<App::TargetAlbums>(PersonalizationTarget::Background);
    // Neither validation is waited for before the album is appended. One that wrote back the list
    // it began with would lose the album.
    albums->Validate();
    albums->Validate();
    albums->Sources()->Append(App::SourceItem::FromFolder(added, lakes));
    ASSERT_TRUE(Eventually([] { return DetachedTaskCount() == 0; }));

    EXPECT_EQ(m_background.SlideshowDirectories(), (Core::AlbumFolders{{added, std::nullopt}}));
    EXPECT_TRUE(TokenTable::Find(gone));
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
