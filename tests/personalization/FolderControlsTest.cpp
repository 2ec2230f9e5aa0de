/*
 * Operates the album list and the folder card through their buttons, with ChooserStandIn giving
 * the answer that a folder dialog would give. The answer has to be set before the click that asks
 * for it. AlbumList tests then read the collection, the reported action or the message on screen.
 * FolderCard tests follow the chosen token into the settings and check whether the token table
 * still knows it.
 */
#include "data/settings/Settings.h"
#include "personalization/folders/AlbumCollection.h"
#include "platform/storage/TokenTable.h"
#include "platform/storage/XdgFolders.h"
#include "sources/viewmodels/FolderChooser.h"
#include "tests/app/ChooserStandIn.h"
#include "tests/app/TestWindow.h"
#include "tests/support/TelemetryRecorder.h"

#include <QSignalSpy>

namespace Orvinel::SolvaneApp::Testing {

namespace {

using namespace App;
using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

class AlbumList : public testing::Test {
protected:
    void Show(const QStringList& folders, bool isRecursive = false)
    {
        // Appends to what the collection already holds, so a test can put special entries in front
        // by appending them before it calls Show.
        for (const QString& folder : folders)
            m_albums->Append(SourceItem::FromReference(TokenTable::Add(MakeFolder(folder).Path()), {}));
        m_window.ShowControls("AlbumList { objectName: 'Albums'; sources: albums; isRecursive: recursive }",
                              {{"albums", QVariant::fromValue(m_albums.get())}, {"recursive", isRecursive}});
        m_window.Settle();
    }

    void Add(const std::optional<Folder>& folder) const
    {
        // An empty optional stands for a cancelled dialog. The answer must be ready before the
        // click.
        ChooserStandIn::Answer(folder);
        m_window.Click("AddFolder");
        m_window.Settle();
    }

    QStringList Listed() const
    {
        QStringList folders;
        // Cuts off the home path and the slash after it, so that a folder "Photos/2021" in the
        // home folder is listed under just that name.
        for (const auto& album : m_albums->Items())
            folders.append(album->Location().mid(Home().Path().size() + 1));
        return folders;
    }

    QString Reported() const { return m_telemetry.LastEvent("UserAction.AlbumControl").Get("Action"); }

    const TestWindow m_window{"m_network"};
    const TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
    const std::shared_ptr<AlbumCollection> m_albums = MakeModel<AlbumCollection>();
};

TEST_F(AlbumList, TheOwnerHearsOfEachEditAndTheLastAlbumStays)
{
    Show({"Trips"});
    QStringList heard;
    // Subscribed after Show, so that heard holds only the edits below. It is declared before the
    // subscriptions and therefore outlives the handlers that write to it.
    const Subscription subscriptions[]{
        m_albums->Added.Subscribe([&](const SourceItem& album) { heard << "+" + album.Label(); }),
        m_albums->Removed.Subscribe([&](const SourceItem& album) { heard << "-" + album.Label(); }),
        m_albums->IsEnabledChanged.Subscribe([&](const SourceItem& album) { heard << ToText(album.IsEnabled()); })};
    // A single album offers no button to remove it.
    EXPECT_FALSE(m_window.Has("RemoveSource0"));

    Add(MakeFolder("Family"));
    m_window.Click("AlbumSwitch1");
    m_window.Click("RemoveSource0");

    EXPECT_THAT(heard, ElementsAre("+Family", ToText(false), "-Trips"));
    // Family has moved from index 1 to index 0 and kept its switched-off state. As the last album
    // it has no remove button either.
    EXPECT_FALSE(m_window.IsChecked("AlbumSwitch0"));
    EXPECT_FALSE(m_window.Has("RemoveSource0"));
}

TEST_F(AlbumList, ARecursiveAlbumReplacesOnlyTheFoldersInsideIt)
{
    // Only the first folder lies inside Photos. Photos2 merely begins with the same letters, and
    // "photos" differs in case, so comparing bare prefixes or ignoring case would drop too much.
    Show({"Photos/2021", "Photos2", "photos/2022"}, true);
    Add(MakeFolder("Photos"));
    EXPECT_THAT(Listed(), ElementsAre("Photos2", "photos/2022", "Photos"));
}

TEST_F(AlbumList, BecomingRecursiveDropsTheInnerAlbumsAndOneOfTwoTwins)
{
    // The same folder is listed twice under different tokens: here with a fixed one, and in Show
    // with one from the token table.
    m_albums->Append(SourceItem::FromReference("$v1-1", MakeFolder("Photos2").Path()));
    Show({"Photos/2021", "Photos2"});
    Add(MakeFolder("Photos"));
    // While the list is not recursive, a folder and its parent may stand side by side.
    EXPECT_THAT(Listed(), ElementsAre("Photos2", "Photos/2021", "Photos2", "Photos"));

    m_window.Find("Albums").setProperty("isRecursive", true);
    // Four albums shrink to two, so the disappearance of index 2 shows that the change has reached
    // the screen.
    ASSERT_TRUE(m_window.Hides("Album2"));
    EXPECT_THAT(Listed(), ElementsAre("Photos2", "Photos"));
}

TEST_F(AlbumList, OpeningARecursiveListLeavesItAlone)
{
    // The list is recursive from the start here. Inner albums are dropped when the property
    // changes or an album is added, not by merely showing the list.
    Show({"Photos", "Photos/2021"}, true);
    m_window.Reach("AddFolder");
    EXPECT_THAT(Listed(), ElementsAre("Photos", "Photos/2021"));
}

TEST_F(AlbumList, AddsNeitherAListedFolderNorOneThatCannotBeOpened)
{
    // This entry counts as the Pictures folder: picking that folder below adds nothing.
    m_albums->Append(SourceItem::FromReference("$v1-default", " "));
    m_albums->Append(SourceItem::FromReference("$v1-1", MakeFolder("Old").Path()));
    Show({"Trips"});
    m_window.SaveScreenshots("albums");

    // Old is listed under another token than the one picking it would bring, so duplicates have to
    // be found by folder and not by token. The action is reported even if the pick adds nothing.
    const std::pair<std::optional<Folder>, QString> picks[]{{MakeFolder("Trips"), "Custom"},
                                                            {std::nullopt, "Cancel"},
                                                            {MakeFolder("Old"), "Custom"},
                                                            {XdgFolders::Pictures().Create(), "PicturesLibrary"}};
    for (const auto& [folder, action] : picks) {
        Add(folder);
        EXPECT_EQ(Reported(), action);
    }

    // FolderNamed only names the folder, nothing creates it. Add is not used because it would call
    // Settle while the message is still open.
    ChooserStandIn::Answer(Home().FolderNamed("Gone"));
    m_window.Click("AddFolder");
    EXPECT_THAT(m_window.Text("Message").toStdString(), HasSubstr("not allowed"));
    m_window.Press(Qt::Key_Escape);
    m_window.Settle();
    EXPECT_EQ(Reported(), "Cancel_HasNoRights");
    // The three entries from the start: none of the five picks was added.
    EXPECT_EQ(m_albums->rowCount(), 3);
}

TEST_F(AlbumList, HoldsTwentyFiveAlbums)
{
    QStringList folders;
    for (int number = 0; number < 24; ++number)
        folders << ToText(number);
    Show(folders);
    // The spies start after Show, so the changes while the first 24 albums were added are not
    // counted.
    QSignalSpy canAdd(m_albums.get(), &AlbumCollection::canAddChanged);
    QSignalSpy canRemove(m_albums.get(), &AlbumCollection::canRemoveChanged);

    Add(MakeFolder("Last"));
    EXPECT_FALSE(m_window.Has("AddFolder"));
    m_window.Click("RemoveSource24");
    EXPECT_TRUE(m_window.Has("AddFolder"));
    m_window.Click("RemoveSource23");
    // Going from 24 to 25 turns it off and going back to 24 turns it on, which makes two signals.
    // The step from 24 to 23 changes nothing.
    EXPECT_EQ(canAdd.count(), 2) << "Only the 25th album turns it.";
    // Removal depends on having more than one album, and the count never falls below 23 here.
    EXPECT_EQ(canRemove.count(), 0);
}

TEST_F(AlbumList, AClickOpensTheFolderOrSaysThatItIsGone)
{
    // The program writes its first argument to a file, which shows what the click wanted to open.
    InstallFakeProgram("xdg-open", "echo \"$1\" > \"$HOME/opened\"");
    // Neither a token that the table knows nor a path, so there is no folder to name in the
    // message.
    m_albums->Append(SourceItem::FromReference("forgotten", {}));
    Show({"Trips"});
    m_window.Click("Album1");
    // The program runs as a process of its own. Its size is awaited and not its existence, because
    // the shell creates the file before echo fills it.
    ASSERT_TRUE(Eventually([] { return Home().FileNamed("opened").Size() > 0; }));
    EXPECT_TRUE(Home().FileNamed("opened").ReadAll().contains("Trips"));

    Home().FolderNamed("Trips").Delete();
    m_window.Click("Album1");
    EXPECT_TRUE(m_window.Text("Message").contains(Home().FolderNamed("Trips").Path()));
    m_window.Press(Qt::Key_Escape);
    ASSERT_TRUE(m_window.Hides("Message"));

    m_window.Click("Album0");
    EXPECT_TRUE(m_window.Text("Message").startsWith("The folder could not be opened."));
}

class FolderCard : public testing::Test {
protected:
    FolderCard()
    {
        m_chooser->SetFolder(SourceItem::FromReference("$v1-default", {}));
        m_window.ShowControls("FolderCard { chooser: owned }", {{"owned", QVariant::fromValue(m_chooser.get())}});
    }

    /// Gives the token that is stored afterwards.
    QString Choose(const QString& folder) const
    {
        ChooserStandIn::Answer(MakeFolder(folder));
        m_window.Click("ChooseDirectory");
        m_window.Settle();
        return Data::Settings::BingSettings().AutoSaveImagesDirectory().Token;
    }

    const TestWindow m_window{"m_network"};
    const std::shared_ptr<FolderChooser> m_chooser = MakeModel<FolderChooser>();
    // Plays the owner of the card by storing each chosen token in the Bing settings. Declared
    // after m_chooser, it is destroyed first and so never outlives the chooser.
    const Subscription m_store = m_chooser->Chosen.Subscribe([](const SourceItem& folder) {
        Data::Settings::BingSettings().SetAutoSaveImagesDirectory({folder.DirectoryToken(), {}});
    });
};

TEST_F(FolderCard, ReleasesATokenOnlyWhenNothingUsesItAnyMore)
{
    const QString first = Choose("First");
    // Choosing the same folder again must not release its token, although the old choice is being
    // replaced.
    EXPECT_EQ(Choose("First"), first);
    EXPECT_TRUE(TokenTable::Find(first));

    const QString shared = Choose("Shared");
    EXPECT_FALSE(TokenTable::Find(first));

    // Now two settings refer to the token. Choosing Last frees only the Bing one, so the token has
    // to stay in the table.
    Data::Settings::WinSpotlightSettings().SetAutoSaveImagesDirectory({shared, {}});
    Choose("Last");
    EXPECT_TRUE(TokenTable::Find(shared));
    EXPECT_EQ(m_window.Property("FolderCard", "header"), Home().FolderNamed("Last").Path());
}

TEST_F(FolderCard, AFolderThatCannotBeStoredLeavesThePreviousOne)
{
    const QString first = Choose("First");
    const auto& telemetry = TelemetryRecorder::Install();
    // Added only after First is stored, so that the exception hits the second choice alone.
    const auto failing = m_chooser->Chosen.Subscribe([](const SourceItem&) { throw Exception("The disk is full."); });

    ChooserStandIn::Answer(MakeFolder("Second"));
    m_window.Click("ChooseDirectory");
    EXPECT_EQ(m_window.Text("Message"), "Something went wrong");
    m_window.Press(Qt::Key_Escape);
    m_window.Settle();

    EXPECT_EQ(telemetry.LastEvent("UserAction.ChooseFolderControl").Get("Action"), "Cancel_UnexpectedException");
    // The failed choice is undone as a whole: the card shows the former folder, and its token is
    // not released.
    EXPECT_EQ(m_chooser->Folder()->Label(), "First");
    EXPECT_TRUE(TokenTable::Find(first));
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
