#include "app/infrastructure/Navigation.h"
#include "core/storage/StorageHelper.h"
#include "data/pictures/MarketPicture.h"
#include "data/settings/Settings.h"
#include "platform/background/TaskRegistrations.h"
#include "platform/settings/Database.h"
#include "platform/storage/TokenTable.h"
#include "tasks/PicturesSyncTask.h"
#include "tests/app/ChooserStandIn.h"
#include "tests/app/TestWindow.h"
#include "tests/support/GrantedAgentAccess.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestDesktop.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using Platform::Folder;

// The count turns into a bool, so any number of registrations above zero is true.
bool IsSyncRegistered()
{
    return std::ranges::count(Platform::TaskRegistrations::All(), "PicturesSyncBackgroundTask",
                              &Platform::TaskRegistration::Name);
}

class BingPage : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the services go first and the
    // desktop outlasts them.
    const GrantedAgentAccess m_access;
    const TestDesktop m_desktop;
    PictureServices m_services;
};

TEST_F(BingPage, AnotherMarketOrResolutionIsStoredAndFetchedAtOnce)
{
    const TestWindow window("m_bing");
    window.Settle();
    window.SaveScreenshots("bing");

    window.Choose("SelectedRegionalSourceItem", "Germany");
    window.Settle();
    EXPECT_EQ(Settings::BingSettings().RegionalDailyImagesSource(), BingRegionalSource::DE);
    EXPECT_EQ(std::dynamic_pointer_cast<MarketPicture>(Settings::BingSettings().CurrentImage())->Market(), "de-DE");

    // The label has spaces around the x, the stored key has none.
    window.Choose("SelectedPictureFormatItem", "1366 x 768");
    window.Settle();
    EXPECT_EQ(Settings::BingSettings().PictureQualityLevelKey(), "1366x768");
    EXPECT_EQ(Settings::BingSettings().CurrentImage()->Resolution(), "1366 x 768");
    // Fetching another picture must not put it on the desktop by itself.
    EXPECT_FALSE(m_desktop.Background());
}

TEST_F(BingPage, TheChoicesAreLockedDuringAFetchAndFreeAfterAFailedOne)
{
    const TestWindow window("m_bing");
    window.Settle();
    const QString description = window.Text("DescriptionLink");
    // Set only after the first fetch has succeeded, so that there is a description to keep when
    // the next one fails.
    m_services.SetFault(ServiceFault::ServerError);

    window.Choose("SelectedRegionalSourceItem", "Japan");
    // Looked at before Settle, while the fetch is under way. Only the changed choice shows as
    // updating, but the other is locked with it.
    EXPECT_TRUE(window.Has("IsMarketUpdating") && !window.Has("IsResolutionUpdating"));
    EXPECT_FALSE(window.Find("SelectedPictureFormatItem").isEnabled());

    window.Settle();
    EXPECT_TRUE(window.Find("SelectedPictureFormatItem").isEnabled() && !window.Has("IsMarketUpdating"));
    // The choice stays stored although its fetch failed, while the page goes on showing the
    // earlier picture.
    EXPECT_EQ(Settings::BingSettings().RegionalDailyImagesSource(), BingRegionalSource::JP);
    EXPECT_EQ(window.Text("DescriptionLink"), description);
}

TEST_F(BingPage, ASwitchGoesBackWhenItsValueCannotBeStored)
{
    const TestWindow window("m_bing");
    window.Settle();
    // Makes SQLite refuse this one key, and its message must reach the page. The comparison heeds
    // case, and the stored key has a small s where the control's name has a capital one.
    Platform::Database::Settings().Run("CREATE TRIGGER refuse BEFORE INSERT ON setting WHEN new.key = 'IsAutosaveImage'"
                                       " BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    window.Click("IsAutoSaveImage");
    EXPECT_TRUE(window.Text("Message").contains("disk full"));
    EXPECT_FALSE(window.IsChecked("IsAutoSaveImage"));
}

struct Source {
    // Goes into the names of the screenshots, so that the two sources do not share them.
    const char* Name;
    QString Page;
    PictureType Type;
};

// BingPage already brings testing::Test, so only the parameter interface is added. Spotlight runs
// on the same fixture.
class DailySourcePage : public BingPage, public testing::WithParamInterface<Source> {
protected:
    static DailySourceSettings& Stored() { return Settings::For(GetParam().Type); }
    static QString StoredFolder()
    {
        // An unknown token gives an empty path, not a failure here.
        return Platform::TokenTable::Find(Stored().AutoSaveImagesDirectory().Token).value_or("");
    }
};

TEST_P(DailySourcePage, FetchesTodaysPictureOnceAndSchedulesTheAlert)
{
    {
        const TestWindow window(GetParam().Page);
        window.Settle();
        EXPECT_EQ(window.Text("DescriptionLink"), Stored().CurrentImage()->FormattedDescription());
        EXPECT_FALSE(IsSyncRegistered());
    }
    // Forgets what the first visit fetched, so that the empty request lists below prove that the
    // second visit took the stored picture.
    m_services.Server().ClearRequests();

    const TestWindow window(GetParam().Page);
    window.Click("NewPictureAnnouncementSwitch");
    // The hour can be chosen only once "At a set time" is picked.
    EXPECT_FALSE(window.Has("CustomTimeForAlert"));
    window.Choose("SelectedTimeItem", "At a set time");
    window.Choose("CustomTimeForAlertHour", "9 AM");
    window.Settle();

    EXPECT_TRUE(Stored().IsNewPictureAnnounced() && IsSyncRegistered());
    EXPECT_EQ(Stored().AlertSelectedOption(), TimeAlertOption::SpecificTime);
    EXPECT_EQ(Stored().CustomTimeForAlert(), 9h);
    EXPECT_TRUE(QFile::exists(Stored().CurrentImage()->NotificationPreviewUrl().toLocalFile()));
    for (const char* path : {PictureServices::BingArchivePath, PictureServices::SpotlightPath})
        EXPECT_THAT(m_services.Server().Requests(path), testing::IsEmpty());
    window.SaveScreenshots(Format("{0}-alert", GetParam().Name));
}

TEST_P(DailySourcePage, AutoSaveUsesTheDefaultFolderUntilAnotherIsPickedAlsoTwice)
{
    const TestWindow window(GetParam().Page);
    window.Settle();
    window.Click("IsAutoSaveImage");
    window.Settle();
    EXPECT_EQ(Folder(StoredFolder()).Parent(), Home().FolderNamed("Pictures"));
    EXPECT_EQ(window.Property("FolderCard", "header"), StoredFolder());

    // An unescaped # would start the fragment of a URL and cut the path there.
    const Folder picked = MakeFolder("Saved #1");
    ChooserStandIn::Answer(picked);
    // The second round picks the folder that is already in use, which must leave it usable: the
    // sync below has to save exactly one file in it.
    for (int time = 0; time < 2; ++time) {
        window.Click("ChooseDirectory");
        window.Settle();
    }
    WaitFor(Tasks::PicturesSyncTask::ExecuteAsync(GetParam().Type));
    ASSERT_EQ(picked.Files().size(), 1u);

    // The marker lands in the home folder only if the program is given a folder directly below it.
    // With the path of a file, "/.." could not be followed and touch would fail.
    InstallFakeProgram("xdg-open", "touch \"$1/../opened\"");
    window.Click("OpenFile");
    EXPECT_TRUE(Eventually([] { return Home().FileNamed("opened").Exists(); }));

    // A copy deleted while the page shows is forgotten once it is asked for; one whose folder was deleted is not
    // offered when the page shows again.
    picked.Files().front().Delete();
    window.Click("OpenFile");
    EXPECT_TRUE(window.Hides("OpenFile"));
    EXPECT_TRUE(Stored().CurrentImage()->LocalFilePath().isEmpty());

    const auto copy = MakeFile("Pictures/Gone soon/copy.jpg");
    // A copy of the stored record, so the change takes effect only through
    // SetCurrentPictureRecord.
    Platform::SettingRecord record = *Stored().CurrentPictureRecord();
    record.Set("LocalFilePath", copy.Url().toString(QUrl::FullyEncoded));
    Stored().SetCurrentPictureRecord(record);
    App::Navigation::RefreshCurrentView();
    // Without this, the check for hiding below could pass on a button that never came back.
    ASSERT_TRUE(window.Shows("OpenFile"));
    Home().FolderNamed("Pictures").FolderNamed("Gone soon").Delete();
    App::Navigation::RefreshCurrentView();
    EXPECT_TRUE(window.Hides("OpenFile"));
    window.SaveScreenshots(Format("{0}-copy-gone", GetParam().Name));
}

TEST_P(DailySourcePage, ALostFolderIsNamedAndReplacedByTheDefaultOne)
{
    // Only named, not made, so the token leads to a folder that does not exist.
    const Folder lost = Home().FolderNamed("Unplugged");
    const QString token = Core::StorageHelper::AddFolderToken(lost);
    Stored().SetAutoSaveImagesDirectory({token});
    Stored().SetIsAutoSaveImage(true);

    const TestWindow window(GetParam().Page);
    EXPECT_TRUE(window.Shows(Format(
        "The folder '{0}' could not be opened. Pictures will be saved in the default folder instead.", lost.Path())));
    window.Press(Qt::Key_Escape);
    window.Settle();

    EXPECT_EQ(Folder(StoredFolder()).Parent(), Home().FolderNamed("Pictures"));
    // The token of the lost folder must be gone as well, not merely replaced in the settings.
    EXPECT_FALSE(Platform::TokenTable::Find(token));
}

TEST_P(DailySourcePage, AChoiceMadeElsewhereIsFollowedAndReportedWhenLeft)
{
    auto& telemetry = TelemetryRecorder::Install();
    const auto reports = [&] {
        // A settings name such as "AbcSettings" gives the event "SetSettings.Abc".
        return telemetry.EventNames().count("SetSettings." + QString(Stored().Name()).remove("Settings"));
    };
    // The window is destroyed as this returns, so a caller that counts the reports afterwards sees
    // the page already left. The switch is read before that.
    const auto visit = [&](const QString& outsideChange) {
        const TestWindow window(GetParam().Page);
        window.Settle();
        // Drops the events of opening the page, leaving those of the change and of leaving.
        telemetry.Clear();
        if (!outsideChange.isEmpty())
            Platform::Database::Settings().Run(outsideChange.toUtf8());
        App::Navigation::RefreshCurrentView();
        window.Settle();
        return window.IsChecked("NewPictureAnnouncementSwitch");
    };
    // The first visit fetches the picture and stores the defaults.
    visit({});

    // A visit that changes nothing must neither report nor register, which gives the next visit's
    // report its meaning.
    EXPECT_FALSE(visit({}));
    EXPECT_EQ(reports(), 0);
    EXPECT_FALSE(IsSyncRegistered());

    // As the roaming copy of another device brings it.
    EXPECT_TRUE(visit(Format("UPDATE setting SET value = 'true' WHERE container = '{0}' AND "
                             "key = 'IsThrowAlertWhenNewImageAvailableEnabled'",
                             Stored().Name())));
    EXPECT_EQ(reports(), 1);
    EXPECT_TRUE(IsSyncRegistered());
}

INSTANTIATE_TEST_SUITE_P(, DailySourcePage,
                         testing::Values(Source{"Bing", "m_bing", PictureType::Bing},
                                         Source{"Spotlight", "m_winspotlight", PictureType::WindowsSpotlight}),
                         RowName);

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
