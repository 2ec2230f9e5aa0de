/*
 * Checks the settings that belong to one device, such as picture sizes, current pictures,
 * slideshow albums and the folder for saved pictures, and then the hooks that Startup installs
 * over them. Tests write through the Settings groups or straight into LocalSection(), read back
 * through the typed accessors and compare raw rows from StoredRows(), which pins down both the
 * accessor and the stored form. Groups and hooks are static, so later lines of a test build on
 * what earlier ones left. The exact row lists and the Unsupported errors need a start without
 * stored rows or picture hooks.
 */
#include "core/Device.h"
#include "core/storage/StorageHelper.h"
#include "core/support/Feedback.h"
#include "data/Startup.h"
#include "data/pictures/PictureFactory.h"
#include "data/settings/Settings.h"
#include "data/settings/SettingsEvents.h"
#include "platform/storage/TokenTable.h"
#include "platform/storage/XdgFolders.h"
#include "tests/data/StoredRows.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/Testing.h"

namespace Orvinel::SolvaneApp::Testing {

using namespace Core;
using namespace Data;
using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(DeviceValues, AbsentAndMistypedOnesReadAsTheirDefaultsAndStoreNothing)
{
    auto& general = Settings::GeneralSettings();
    auto& target = Settings::BackgroundSettings();
    auto& source = Settings::WinSpotlightSettings();
    const auto expectDefaults = [&] {
        // The rows are listed before the reads and compared after them, which exposes a getter
        // that saves its default or drops a row it can't use. The lambda runs once with the keys
        // missing and once with unusable values.
        const QStringList before = StoredRows();
        EXPECT_EQ(general.DisplaySize(), QSize(1920, 1080));
        EXPECT_EQ(general.DisplayPreviewSize().toSize(), QSize(532, 299));
        EXPECT_EQ(general.Audience(), "");
        EXPECT_EQ(target.CurrentImage(), nullptr);
        EXPECT_EQ(target.Get(TargetRows::PauseEnd), std::nullopt);
        EXPECT_EQ(target.SlideshowActiveDirectories(), (AlbumFolders{{"$v1-default", XdgFolders::Pictures().Path()}}));
        EXPECT_EQ(source.OptimalPictureSize(), QSize(1920, 1080));
        EXPECT_EQ(source.AutoSaveImagesDirectory(), FolderReference{"$v1-default"});
        EXPECT_EQ(StoredRows(), before);
    };
    expectDefaults();

    // None of these keys holds an integer, so 7 has the wrong type under all seven.
    // DelayUpdateExpireDate is the key behind TargetRows::PauseEnd.
    for (const char* key : {"DisplaySize", "Audience"})
        general.LocalSection().Set(key, 7);
    for (const char* key : {"CurrentImage", "DelayUpdateExpireDate", "SlideshowDirectories"})
        target.LocalSection().Set(key, 7);
    for (const char* key : {"OptimalPictureSize", "AutosaveImagesDirectory"})
        source.LocalSection().Set(key, 7);
    expectDefaults();
}

TEST(DeviceValues, StayInTheLocalCopyUnderTheirKeys)
{
    FakeClock::Install("2026-03-10T12:00:00Z");
    // Unlike the getters in the first test, this one saves the default it returns: its row is in
    // the list below although nothing sets it.
    const QDateTime dismissed = Settings::GeneralSettings().DismissUpdateCheckTo();
    EXPECT_EQ(dismissed, Clock::Now().addSecs(-60));
    auto& target = Settings::LockScreenSettings();
    target.Set(TargetRows::PauseEnd, dismissed);
    target.SetLastLocalPicture("picture");
    target.SetLastLocalFolder("folder");
    Settings::PageStateSettings().SetShellPageSelectedSettings(PageKey::Donation);

    const QString moment = SettingValue(dismissed).Encode();
    EXPECT_THAT(StoredRows(),
                ElementsAre("local/GeneralSettings/DismissUpdateCheckTo datetime " + moment,
                            "local/LockscreenSettings/DelayUpdateExpireDate datetime " + moment,
                            "local/LockscreenSettings/LastLocalFolder text folder",
                            "local/LockscreenSettings/LastLocalPicture text picture",
                            "local/PageState/ShellPageSelectedSettings int32 400"));

    // These three writes must remove their rows instead of keeping blank ones, or the section
    // would still exist afterwards.
    target.Set(TargetRows::PauseEnd, std::nullopt);
    target.SetLastLocalPicture(" ");
    target.SetLastLocalFolder("");
    EXPECT_FALSE(target.LocalSection().Exists());
}

TEST(DeviceValues, ARunRecordIsStoredWholeAndMustBeARecord)
{
    auto& tasks = Settings::TasksSettings();
    const SettingRecord record{{"Status", 1}};
    tasks.SetRunRecord("Task", record);
    EXPECT_EQ(tasks.RunRecord("Task"), record);
    tasks.SetRunRecord("Task", std::nullopt);
    EXPECT_EQ(tasks.RunRecord("Task"), std::nullopt);

    // Here a value of the wrong type isn't taken for a missing one, unlike the device values of
    // the first test.
    tasks.LocalSection().Set("Task", 1);
    EXPECT_THROW(tasks.RunRecord("Task"), WrongType);
}

TEST(DeviceValues, TheFillColourIsAlwaysOpaque)
{
    auto& target = Settings::BackgroundSettings();
    target.Set(TargetRows::FillColor, QColor(1, 2, 3, 0));
    EXPECT_EQ(target.Get(TargetRows::FillColor), QColor(1, 2, 3));
}

// For Bing a stored size wins, otherwise the format of the current quality key decides, and
// without a format hook the read throws. Spotlight follows the display size until a size is
// stored.
TEST(DeviceValues, OptimalSizesFollowTheQualityKeyAndTheDisplayUntilOneIsStored)
{
    auto& bing = Settings::BingSettings();
    EXPECT_THROW(bing.OptimalPictureSize(), Unsupported);
    PictureFactory::GetFormatAction = [](const QString& key) {
        return PictureFormat{key, key == "UHD" ? QSize(3840, 2160) : QSize(800, 600)};
    };
    EXPECT_EQ(bing.OptimalPictureSize(), QSize(800, 600));
    bing.SetPictureQualityLevelKey("UHD");
    EXPECT_EQ(bing.OptimalPictureSize(), QSize(3840, 2160));
    bing.SetOptimalPictureSize({640, 480});
    EXPECT_EQ(bing.OptimalPictureSize(), QSize(640, 480));

    Settings::GeneralSettings().SetDisplaySize({2560, 1440});
    EXPECT_EQ(Settings::WinSpotlightSettings().OptimalPictureSize(), QSize(2560, 1440));
}

TEST(CurrentPictures, AreLoadedAsTheirGroupsTypeAndAnnouncedWithItsTarget)
{
    auto& lockScreen = Settings::LockScreenSettings();
    auto& spotlight = Settings::WinSpotlightSettings();
    QStringList log;
    const Subscription subscription = SettingsEvents::PictureChanging.Subscribe(
        [&](PersonalizationTarget target, const auto&) { log << "changed " + ToText(target); });
    lockScreen.SetCurrentPictureRecord(SettingRecord{{"Id", 1}});
    lockScreen.SetCurrentLocalPictureRecord(SettingRecord{{"Id", 2}});
    spotlight.SetCurrentPictureRecord(SettingRecord{{"Id", 3}});
    EXPECT_THROW(lockScreen.CurrentImage(), Unsupported);

    PictureFactory::LoadPictureAction = [&](const SettingRecord& record) {
        log << record.Get("Id").ToString();
        return nullptr;
    };
    PictureFactory::LoadTypedPictureAction = [&](const SettingRecord& record, PictureType type) {
        log << record.Get("Id").ToString() + " as " + ToText(type);
        return nullptr;
    };
    // The getter runs first because its result is the setter's argument, so the load is logged
    // ahead of the change. Both loaders return nullptr, and a setter given no picture still
    // announces the change and removes the stored record, which is why no rows are left at the
    // end.
    lockScreen.SetCurrentImage(lockScreen.CurrentImage());
    lockScreen.SetCurrentLocalImage(lockScreen.CurrentLocalImage());
    spotlight.SetCurrentImage(spotlight.CurrentImage());

    EXPECT_THAT(log,
                ElementsAre("1", "changed Lockscreen", "2 as Local", "changed Lockscreen", "3 as WindowsSpotlight",
                            "changed None"));
    EXPECT_THAT(StoredRows(), IsEmpty());
}

TEST(Albums, ArePathsByPositionThenTokensAndAreDisabledByIdentity)
{
    auto& target = Settings::BackgroundSettings();
    // Writing splits the list: albums with a path go into one row in their order, the others into
    // a second row by token. The tokens $v1-7 and $v1-default are not kept. Reading numbers the
    // paths afresh from $v1-1 and puts T and U after them.
    target.SetSlideshowDirectories({{"T", std::nullopt}, {"$v1-7", "/p"}, {"$v1-default", "/q"}, {"U", std::nullopt}});
    target.SetSlideshowDisabledDirectories({"/q", "$v1-1", "U"});

    EXPECT_THAT(StoredRows(),
                ElementsAre("local/BackgroundSettings/SlideshowDirectories text /p;/q",
                            "local/BackgroundSettings/SlideshowDisabledDirectories text /q;$v1-1;U",
                            "local/BackgroundSettings/SlideshowTokenDirectories text T;U"));
    EXPECT_EQ(target.SlideshowDirectories(),
              (AlbumFolders{{"$v1-1", "/p"}, {"$v1-2", "/q"}, {"T", std::nullopt}, {"U", std::nullopt}}));
    // A path album is disabled by its path and a token album by its token. So /q and U drop out,
    // while /p stays active although the disabled list names $v1-1, the token /p has just been
    // given.
    EXPECT_EQ(target.SlideshowActiveDirectories(), (AlbumFolders{{"$v1-1", "/p"}, {"T", std::nullopt}}));

    target.SetSlideshowDirectories({});
    // An empty album list otherwise yields the default album; disabling that one leaves none at
    // all.
    target.SetSlideshowDisabledDirectories({"$v1-default"});
    EXPECT_TRUE(target.SlideshowActiveDirectories().IsEmpty());
}

TEST(Albums, APathWithASemicolonStaysOneAlbum)
{
    auto& target = Settings::BackgroundSettings();
    // A semicolon separates paths in the stored row, so this one would come back as two albums. It
    // has to be kept under a token whose TokenTable entry holds the path.
    target.SetSlideshowDirectories({{"$v1-1", "/sea;sky"}});

    const AlbumFolders albums = target.SlideshowActiveDirectories();
    ASSERT_EQ(albums.Count(), 1);
    EXPECT_EQ(TokenTable::Find(albums.begin()->first), "/sea;sky");

    target.SetSlideshowDisabledDirectories({"/sea;sky"});
    EXPECT_TRUE(target.SlideshowActiveDirectories().IsEmpty());
}

TEST(AutoSaveFolder, IsStoredAsATokenAPathOrNothing)
{
    auto& source = Settings::BingSettings();
    // A case goes from stored text to a folder and back. The prefix $v2- marks a token, other text
    // that isn't blank is a path and reads with the token $v1-1, and blank text means the default
    // folder.
    const struct {
        QString Stored;
        FolderReference Folder;
        QString StoredAgain;
    } cases[] = {
        {"$v2-T", {"T"}, "$v2-T"},
        {"/saved", {"$v1-1", "/saved"}, "/saved"},
        {"$v2-$v1-default", {"$v1-default"}, ""},
        {"  ", {"$v1-default"}, ""},
    };
    for (const auto& [stored, folder, storedAgain] : cases) {
        source.LocalSection().Set("AutosaveImagesDirectory", stored);
        EXPECT_EQ(source.AutoSaveImagesDirectory(), folder) << stored.toStdString();
        source.SetAutoSaveImagesDirectory(folder);
        EXPECT_EQ(source.LocalSection().Get("AutosaveImagesDirectory").ToString(), storedAgain);
    }
}

TEST(AutoSaveFolder, FallsBackToTheDefaultExceptForALostToken)
{
    auto& source = Settings::BingSettings();
    const Folder standard = XdgFolders::Pictures().FolderNamed("Bing pictures");
    const Folder chosen = MakeFolder("chosen");
    const FolderReference byToken{TokenTable::Add(chosen.Path())};
    const FolderReference byPath{"$v1-1", chosen.Path()};
    const auto resolve = [&](const FolderReference& folder, bool fallBack) {
        source.SetAutoSaveImagesDirectory(folder);
        return WaitFor(source.InitializeAutoSaveDirectoryIfEmptyAsync(fallBack));
    };

    EXPECT_EQ(resolve(byToken, true), chosen);
    EXPECT_EQ(resolve(byPath, true), chosen);

    chosen.Delete();
    // A lost token without permission to fall back gives no folder and changes nothing: the
    // setting keeps the token and the default folder isn't created. These checks must precede the
    // calls below, which do create it.
    EXPECT_EQ(resolve(byToken, false), std::nullopt);
    EXPECT_EQ(source.AutoSaveImagesDirectory(), byToken);
    EXPECT_FALSE(standard.Exists());

    EXPECT_EQ(resolve(byToken, true), standard);
    // A lost path falls back even when fallBack is false; the flag holds back just a lost token.
    EXPECT_EQ(resolve(byPath, false), standard);
    EXPECT_EQ(resolve({"$v1-default"}, false), standard);
    EXPECT_TRUE(standard.Exists());
    EXPECT_EQ(TokenTable::Find(source.AutoSaveImagesDirectory().Token), standard.Path());
}

TEST(AutoSaveFolder, AFailureIsReportedAndGivesNoFolder)
{
    const auto& telemetry = TelemetryRecorder::Install();
    auto& bing = Settings::BingSettings();
    const File obstacle(XdgFolders::Pictures().Path());
    WriteAtomically(obstacle, "in the library's way");
    EXPECT_EQ(WaitFor(bing.InitializeAutoSaveDirectoryIfEmptyAsync(true)), std::nullopt);
    EXPECT_EQ(bing.AutoSaveImagesDirectory(), FolderReference{"$v1-default"});

    obstacle.Delete();
    // With the obstacle gone the folder can be made, so the failure moves to saving the setting:
    // the trigger aborts the insert of this key.
    Database::Settings().Run("CREATE TRIGGER refuse BEFORE INSERT ON setting WHEN new.key = 'AutosaveImagesDirectory'"
                             " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (const auto source : {PictureType::Bing, PictureType::WindowsSpotlight})
        EXPECT_EQ(WaitFor(Settings::For(source).InitializeAutoSaveDirectoryIfEmptyAsync(true)), std::nullopt);
    EXPECT_THAT(telemetry.ErrorCodes(), ElementsAre("SRH008", "BSC001", "WSC001"));
}

TEST(DataStartup, UsedPicturesThatCannotBeCountedGiveMinusOne)
{
    Startup::Initialize();
    WriteAtomically(XdgFolders::Local().FileNamed("WinSpotlight"), "in the folder's way");
    EXPECT_EQ(WaitFor(Feedback::WinSpotlightAlreadyUsedCounterAction()), -1);
}

TEST(DataStartup, HooksAnswerFromTheSettingsOfTheMoment)
{
    Startup::Initialize();
    EXPECT_THAT(StorageHelper::UsedStorageItemTokens(), IsEmpty());
    EXPECT_EQ(WaitFor(Feedback::WinSpotlightAlreadyUsedCounterAction()), 0);

    // Initialize() ran before these writes, so the hooks must look the settings up when they are
    // called.
    Settings::GeneralSettings().SetDisplaySize({800, 600});
    Settings::BackgroundSettings().SetSlideshowDirectories({{"$v1-1", "/p"}, {"A", std::nullopt}});
    Settings::LockScreenSettings().SetSlideshowDirectories({{"B", std::nullopt}});
    Settings::BingSettings().SetAutoSaveImagesDirectory({"A"});
    Settings::WinSpotlightSettings().SetAutoSaveImagesDirectory({"C"});
    WriteAtomically(XdgFolders::Local().FolderNamed("WinSpotlight").FileNamed("Settings.dat"), ";a;b");
    EXPECT_EQ(Device::DisplaySizeAction(), QSize(800, 600));
    // Tokens come from the background, the lock screen, Bing and Spotlight in this order. The path
    // album /p contributes none, and A stands twice because duplicates aren't merged.
    EXPECT_THAT(StorageHelper::UsedStorageItemTokens(), ElementsAre("A", "B", "A", "C"));
    EXPECT_EQ(WaitFor(Feedback::WinSpotlightAlreadyUsedCounterAction()), 2);

    // A second Initialize() must not install the hooks again, so one cleared in between stays
    // empty.
    Device::DisplaySizeAction = nullptr;
    Startup::Initialize();
    EXPECT_FALSE(Device::DisplaySizeAction);
}

TEST(DataStartup, ANewNetworkRuleIsAppliedAndAnnouncedAtOnce)
{
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network({.metered = true});
    Startup::Initialize();
    int changes = 0;
    const Subscription subscription = Device::NetworkStateChanged().Subscribe([&](const auto&) { ++changes; });
    EXPECT_FALSE(Device::IsNetworkAvailable(NetworkConstraint::Default));

    changes = 0;
    Settings::NetworkSettings().SetDoNotUseMeteredConnection(false);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Device::IsNetworkAvailable(NetworkConstraint::Default));

    // The rule just written stays behind in the roaming copy, so choosing the local copy changes
    // the effective rule again and needs its own announcement.
    Settings::NetworkSettings().SelectStore(false);
    EXPECT_EQ(changes, 2);
}

} // namespace Orvinel::SolvaneApp::Testing
