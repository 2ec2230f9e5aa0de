/*
 * Runs every check once for Bing and once for Windows Spotlight, because the suite is instantiated
 * with a row for each. Most tests fetch a picture through the loading and personalization calls,
 * change one thing (the day, a service fault, the network, the display size), repeat the call and
 * compare with the state taken before. They judge by what the desktop shows, which picture the
 * settings record, which files lie in the cache folder, how many requests were sent and which
 * error codes were reported. Where the two services differ, IsBing() picks the expected value.
 */
#include "core/support/Feedback.h"
#include "data/settings/SettingsEvents.h"
#include "imaging/CacheHelper.h"
#include "platform/storage/AtomicFile.h"
#include "tests/imaging/PictureFixture.h"
#include "tests/support/MockNetwork.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Imaging;
using enum ServiceFault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Source {
    const char* Name;
    PictureType Type;
    // Given to CountRequests() so that lookups of the day's picture can be counted apart from
    // downloads of the picture itself.
    const char* ReplyPath;
    const char* PicturePath;
};

/// What holds for Bing and for Spotlight alike.
class DailySourceTest : public PictureFixture, public testing::WithParamInterface<Source> {
protected:
    bool IsBing() const { return m_type == PictureType::Bing; }

    /// The landscape of today, which is that many days after the test began.
    QString Expected(int day) const
    {
        // The day is passed on for Spotlight only; Bing's landscape follows the clock at the time
        // of the call. So call this when the clock already stands at the day in question, and
        // store a name that is needed after the clock moves.
        return (IsBing() ? PictureServices::BingLandscape() : PictureServices::SpotlightLandscape(day)).Name;
    }

    QImage Bitmap(const SharedPicture& picture)
    {
        return WaitFor(picture->GetImageAsync(Core::NetworkConstraint::NetworkAvailability));
    }

    // Must stay above m_source: members are initialised in the order of their declaration, and
    // m_source is looked up by this type.
    const PictureType m_type = GetParam().Type;
    DailySourceSettings& m_source = Settings::For(m_type);
};

// The empty first argument leaves the test names without a prefix; RowName supplies the part that
// tells the rows apart.
INSTANTIATE_TEST_SUITE_P(, DailySourceTest,
                         testing::Values(Source{"Bing", PictureType::Bing, PictureServices::BingArchivePath,
                                                PictureServices::BingPicturePath},
                                         Source{"Spotlight", PictureType::WindowsSpotlight,
                                                PictureServices::SpotlightPath, PictureServices::SpotlightPicturePath}),
                         RowName);

TEST_P(DailySourceTest, ReachesBothTargetsAndChangesWithTheDay)
{
    ASSERT_TRUE(UseDaily(Background, m_type));
    ASSERT_TRUE(UseDaily(LockScreen, m_type));
    // Stored before the clock advances, because for Bing a later call of Expected(0) would answer
    // for the new day.
    const QString first = Expected(0);
    EXPECT_EQ(ShownOnDesktop(), first);
    EXPECT_EQ(PictureServices::Shown(m_desktop.LockScreen()), first);
    EXPECT_EQ(CountRequests(), 2) << "One reply and one picture serve both targets.";

    m_clock.Advance(24h);
    ASSERT_TRUE(UseDaily(Background, m_type));
    EXPECT_EQ(ShownOnDesktop(), Expected(1));
    // The background has moved on, but the four files of the first day's picture must stay as long
    // as one target uses them.
    EXPECT_THAT(NamesIn(Cache(m_type)).filter(first), testing::SizeIs(4)) << "The lock screen still shows it.";

    // With the second target moved on too, nothing uses the first picture any more and its files
    // have to go.
    ASSERT_TRUE(UseDaily(LockScreen, m_type));
    EXPECT_THAT(NamesIn(Cache(m_type)).filter(first), IsEmpty());
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_P(DailySourceTest, BrokenServiceLeavesWallpaperRecordsAndCacheAsTheyWere)
{
    ASSERT_TRUE(UseDaily(Background, m_type));
    const auto wallpaper = m_desktop.Background();
    const auto record = m_source.CurrentPictureRecord();
    const auto targetRecord = Settings::For(Background).CurrentPictureRecord();
    const QStringList cache = ContentsOf(Cache(m_type));
    // With a new day due, the calls below have to turn to the service, where the fault waits for
    // them.
    m_clock.Advance(24h);

    // The codes of one call are joined with a space in the order in which they were reported, so
    // "SRH015 BPI002" stands for two reports, SRH015 first.
    const struct {
        ServiceFault Fault;
        QString BingCode;
        QString SpotlightCode;
    } rows[] = {
        {ServerError, "BPR002", "SPR001"},
        {NotJson, "BPR001", "SPR002"},
        {NoPictures, "BPR001", ""},
        {HostileName, "BPR001", "SPR002"},
        {PictureMissing, "BPI003", "WPI003"},
        {PictureEmpty, "BPI003", "WPI003"},
        {PictureCut, "BPI003", "WPI003"},
        {PictureTruncated, "BPI002", "WPI002"},
        {PictureGarbage, "SRH015 BPI002", "SRH015 WPI002"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.Fault));
        // Without this the codes of the rows before would be joined into the string that is
        // compared for this row.
        m_telemetry.Clear();
        m_services.SetFault(row.Fault);

        EXPECT_FALSE(UseDaily(Background, m_type));
        EXPECT_EQ(m_telemetry.ErrorCodes().join(' '), IsBing() ? row.BingCode : row.SpotlightCode);
        // Holds for the truncated row and for the garbage row, whose codes end with WPI002 too.
        // Their report has to name a file within the source's cache folder.
        if (!IsBing() && row.SpotlightCode.endsWith("WPI002")) {
            const QString file = m_telemetry.LastError("WPI002").Get("AssociatedFile");
            EXPECT_TRUE(file.startsWith(Cache(m_type).Path() + '/')) << file.toStdString();
        }
        // This and the next three compare with the state from before the loop, not with the row
        // before, so harm done by one fault cannot become the baseline of the next.
        EXPECT_EQ(m_desktop.Background(), wallpaper);
        EXPECT_EQ(m_source.CurrentPictureRecord(), record);
        EXPECT_EQ(Settings::For(Background).CurrentPictureRecord(), targetRecord);
        EXPECT_EQ(ContentsOf(Cache(m_type)), cache);
    }
}

TEST_P(DailySourceTest, ForcedRefreshReplacesTheCopyOnlyOnSuccess)
{
    const SharedPicture picture = Current(m_type);
    const QStringList cache = ContentsOf(Cache(m_type));
    for (const ServiceFault fault : {PictureCut, PictureTruncated}) {
        m_services.SetFault(fault);
        // The forced call still hands back a picture although its download failed, so only the
        // folder's contents can tell that nothing was replaced.
        EXPECT_NE(Current(m_type, true), nullptr);
        EXPECT_EQ(ContentsOf(Cache(m_type)), cache);
    }

    m_services.SetFault(None);
    // Makes the replacement visible: a refresh that did nothing would leave this text in the file,
    // and no landscape could be recognised in it.
    Platform::WriteAtomically(FileOf(picture), "spoilt");
    Current(m_type, true);
    EXPECT_EQ(PictureServices::Shown(FileOf(picture)), Expected(0));
    // Four calls of Current(), three of them forced, share one reply: forcing renews the picture
    // file, not the answer about which picture is current.
    EXPECT_EQ(CountRequests(GetParam().ReplyPath), 1);
}

TEST_P(DailySourceTest, ChosenPictureThatCannotBeHadLeavesThePreviousOneCurrent)
{
    ASSERT_TRUE(UseDaily(Background, m_type));
    const auto record = Settings::For(Background).CurrentPictureRecord();
    const SharedPicture earlier = Previous(m_type);

    m_services.SetFault(PictureTruncated);
    EXPECT_FALSE(WaitFor(PersonalizationHelper::UseImageAsAsync(Background, earlier, true)));
    // Contains rather than an exact list, because the truncated download may bring reports of its
    // own beside this one.
    EXPECT_THAT(m_telemetry.ErrorCodes(), Contains("PZH005"));
    EXPECT_EQ(Settings::For(Background).CurrentPictureRecord(), record);
    EXPECT_EQ(ShownOnDesktop(), Expected(0));

    m_services.SetFault(None);
    // Uses the same record as the failed attempt, which must not have made it unusable.
    EXPECT_TRUE(WaitFor(PersonalizationHelper::UseImageAsAsync(Background, earlier, true)));
    // The file name goes on after the landscape's name with this separator. Comparing it as well
    // rejects a landscape whose name merely begins with the same letters.
    EXPECT_TRUE(earlier->FileName().startsWith(ShownOnDesktop() + (IsBing() ? '_' : '-')));
}

TEST_P(DailySourceTest, OfflineOrWithoutAHostTheStoredPictureServes)
{
    // Made before the mock network and so destroyed after it, since locals go in reverse order.
    const PrivateBus bus(QDBusConnection::SystemBus);
    const MockNetwork network;
    const QString name = Current(m_type)->FileName();
    m_clock.Advance(24h);
    // The first fetch needed the service. From here on the count must stay at zero up to the end
    // of the test.
    m_services.Server().ClearRequests();

    network.Set(Offline);
    EXPECT_EQ(Current(m_type)->FileName(), name);
    // Offline, the current picture is still answered for, but asking for an earlier one gives
    // null.
    EXPECT_EQ(Previous(m_type), nullptr);

    network.Set({});
    Configure(IsBing() ? "BingHost" : "SpotlightHost", "");
    EXPECT_EQ(Current(m_type)->FileName(), name);
    // The check has to say no without trying: the request count below covers this call too.
    EXPECT_FALSE(WaitFor(PictureLoader::GetProvider(m_type)->CheckAvailabilityAsync()));

    EXPECT_EQ(CountRequests(), 0);
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_P(DailySourceTest, RequestsAtTheSameTimeFetchOnce)
{
    // The fake clock would run through the wait for the lock in no time.
    Platform::Clock::Replace(std::make_shared<Platform::Clock>());
    // Started but not waited for, so that the next call comes while this one is under way. Waiting
    // here would turn the test into two calls in a row.
    auto first = PictureLoader::GetProvider(m_type)->GetCurrentPictureAsync();
    const SharedPicture second = Current(m_type);
    EXPECT_EQ(WaitFor(std::move(first))->FileName(), second->FileName());
    // A second reply request would mean that the later caller did not use what the earlier one had
    // fetched.
    EXPECT_EQ(CountRequests(GetParam().ReplyPath), 1);
}

TEST_P(DailySourceTest, APictureKeptWholeIsNeverFetchedAgain)
{
    // Counts only downloads of pictures. A forced refresh may ask the service for its reply again
    // without failing the test.
    const auto downloads = [&] { return CountRequests(GetParam().PicturePath); };
    ASSERT_TRUE(UseDaily(Background, m_type));
    ASSERT_TRUE(UseDaily(LockScreen, m_type));
    EXPECT_EQ(downloads(), 1);

    // As Refresh does, and Resume after a pause.
    EXPECT_NE(Current(m_type, true), nullptr);
    EXPECT_TRUE(WaitFor(PersonalizationHelper::UseDailyImageAsAsync(Background, m_type, true)));
    EXPECT_TRUE(Use(LockScreen, Settings::For(LockScreen).CurrentImage(), {.force = true}));
    // Three forced calls, one for the picture and one for each target, and still the single
    // download from the start.
    EXPECT_EQ(downloads(), 1);
    EXPECT_EQ(ShownOnDesktop(), Expected(0));

    // Two records of one picture that is not kept yet, filled at the same time.
    const SharedPicture earlier = Previous(m_type);
    ASSERT_NE(earlier, nullptr);
    auto first = earlier->UpdateCacheIfNeededAsync({});
    // The clone is an object of its own, so the two calls cannot agree through the record and have
    // to meet at the stored file.
    auto second = earlier->Clone()->UpdateCacheIfNeededAsync({});
    WaitFor(std::move(first));
    WaitFor(std::move(second));
    // One download for today's picture and one for the earlier one. Three would mean that both
    // records had fetched it.
    EXPECT_EQ(downloads(), 2);
    EXPECT_TRUE(FileOf(earlier).Exists());
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_P(DailySourceTest, MakesTheAutoSaveFolderOnlyToSaveInIt)
{
    const Platform::Folder autoSave(Home().Path() + "/Pictures/"
                                    + (IsBing() ? "Bing pictures" : "Windows Spotlight pictures"));
    ASSERT_TRUE(UseDaily(Background, m_type));
    const SharedPicture picture = m_source.CurrentImage();
    // Looking for a saved copy finds none and must not create the folder as a side effect; the
    // next line checks that.
    EXPECT_FALSE(WaitFor(picture->FindLocalFileCopyAsync()));
    EXPECT_FALSE(autoSave.Exists());

    EXPECT_TRUE(WaitFor(picture->ExportAsync({})));
    EXPECT_TRUE(autoSave.Exists());
    // The copy that is there now is found, by another record of the picture too.
    EXPECT_TRUE(WaitFor(m_source.CurrentImage()->FindLocalFileCopyAsync()));
}

TEST_P(DailySourceTest, TheToastPictureIsMadeOnceItIsWantedAndNoTilePictures)
{
    // The size in which Bing's toast source has the main file's address.
    m_source.SetOptimalPictureSize(IsBing() ? QSize(800, 480) : QSize(1080, 1920));
    const SharedPicture picture = Current(m_type);
    EXPECT_EQ(SizeOf(picture->PreviewUrl()), QSize(532, 299));
    // Nothing has asked for the toast picture yet, so there is no file to measure and the size
    // comes out as 0 by 0.
    EXPECT_EQ(SizeOf(picture->NotificationPreviewUrl()), QSize(0, 0));

    // Announcing new pictures is what makes the toast picture wanted. It is made by the update
    // below.
    m_source.SetIsNewPictureAnnounced(true);
    // A tile choice that older versions stored makes nothing: no desktop draws tiles.
    m_source.SetValue(m_source.ChosenCopy(), "IsAppTileUseDailyImage", true);
    WaitFor(picture->UpdateCacheIfNeededAsync());
    EXPECT_EQ(SizeOf(picture->NotificationPreviewUrl()), QSize(720, 360));
    EXPECT_EQ(SizeOf(FileOf(picture).Url()), m_source.OptimalPictureSize());
    // The picture, its preview and the toast picture make three; a tile picture would be a fourth.
    EXPECT_THAT(NamesIn(Cache(m_type)).filter(Expected(0)), testing::SizeIs(3));
    EXPECT_THAT(NamesIn(Cache(m_type)).filter(".part"), IsEmpty());

    // With all the files in place, a second update must find nothing to fetch.
    m_services.Server().ClearRequests();
    WaitFor(picture->UpdateCacheIfNeededAsync());
    EXPECT_EQ(CountRequests(), 0);
}

TEST_P(DailySourceTest, NewDisplayGetsTheSamePictureInItsSize)
{
    ASSERT_TRUE(UseDaily(Background, m_type));
    const QSize display(1280, 720);
    Settings::GeneralSettings().SetDisplaySize(display);

    SettingsEvents::DisplaySizeChanged.Raise(display);
    // Raising the event only starts the work. Looking at the desktop before the last detached task
    // has ended would race with it.
    ASSERT_TRUE(Eventually([] { return DetachedTaskCount() == 0; }));
    EXPECT_EQ(SizeOf(m_desktop.Background()->Url()), display);
    // File names carry the picture's size, so a name with 1920 would be a leftover of the old
    // download.
    EXPECT_TRUE(NamesIn(Cache(m_type)).filter("1920").isEmpty());
    EXPECT_EQ(ShownOnDesktop(), Expected(0));
    EXPECT_EQ(SizeOf(FileOf(m_source.CurrentImage()).Url()), display);
    // The new size needs another download of the picture, but not another reply: the picture is
    // the same.
    EXPECT_EQ(CountRequests(GetParam().ReplyPath), 1);
}

TEST_P(DailySourceTest, NewDisplayWithTheSameDownloadSizeGetsThePictureFittedAgain)
{
    ASSERT_TRUE(UseDaily(Background, m_type));
    ASSERT_TRUE(UseDaily(LockScreen, m_type));
    // Another size of display, but served by the download that is already kept. The picture only
    // has to be fitted again, which is why no request may be counted below.
    const QSize display(1680, 1050);
    Settings::GeneralSettings().SetDisplaySize(display);
    m_services.Server().ClearRequests();

    WaitFor(CacheHelper::UpdateOptimalSizeAsync(display));
    const auto wallpaper = m_desktop.Background();
    EXPECT_EQ(SizeOf(wallpaper->Url()), display);
    EXPECT_EQ(SizeOf(m_desktop.LockScreen()->Url()), display);
    EXPECT_EQ(CountRequests(), 0);

    // Repeating the same size must leave the very wallpaper that the first call set.
    WaitFor(CacheHelper::UpdateOptimalSizeAsync(display));
    EXPECT_EQ(m_desktop.Background(), wallpaper);
}

TEST_P(DailySourceTest, NewSizeThatCannotBeHadKeepsTheOldOne)
{
    ASSERT_TRUE(UseDaily(Background, m_type));
    const auto record = m_source.CurrentPictureRecord();
    const QStringList cache = NamesIn(Cache(m_type));
    // Fixes the kept size at 1920 by 1080, so that the 1280 by 720 asked for below is a change
    // that needs a download, and that download fails.
    m_source.SetOptimalPictureSize({1920, 1080});
    Settings::GeneralSettings().SetDisplaySize({1280, 720});

    m_services.SetFault(PictureMissing);
    WaitFor(CacheHelper::UpdateOptimalSizeAsync({1280, 720}));
    EXPECT_EQ(m_source.CurrentPictureRecord(), record);
    EXPECT_EQ(Settings::For(Background).CurrentImage()->FileName(), m_source.CurrentImage()->FileName());
    EXPECT_EQ(NamesIn(Cache(m_type)), cache);
    EXPECT_EQ(SizeOf(FileOf(m_source.CurrentImage()).Url()), QSize(1920, 1080));
    // The picture kept at 1920 by 1080 is still fitted to the new display: the old download stays,
    // but the wallpaper made from it is 1280 by 720.
    EXPECT_EQ(SizeOf(m_desktop.Background()->Url()), QSize(1280, 720));
}

TEST_P(DailySourceTest, ViewerGetsEarlierPicturesWithoutCachingThem)
{
    // Fills the cache first. Otherwise the files of the current picture would show up as a
    // difference at the end.
    Current(m_type);
    const QStringList cache = ContentsOf(Cache(m_type));
    const QImage bitmap = Bitmap(Previous(m_type));
    EXPECT_EQ(bitmap.size(), QSize(1920, 1080));
    // Expected(1) would not do here, because for Bing it drops its argument.
    EXPECT_EQ(Landscape::Recognize(bitmap),
              (IsBing() ? PictureServices::BingLandscape(1) : PictureServices::SpotlightLandscape(1)).Name);
    EXPECT_EQ(ContentsOf(Cache(m_type)), cache);
}

TEST_P(DailySourceTest, ViewerReplacesADamagedFileAndGivesUpOnADamagedService)
{
    const SharedPicture picture = Current(m_type);
    Platform::WriteAtomically(FileOf(picture), "spoilt");
    // Reading finds the damage, fetches the picture again and puts the good file back, so both the
    // bitmap and the file must show the landscape, with a single report.
    EXPECT_EQ(Landscape::Recognize(Bitmap(picture)), Expected(0));
    EXPECT_EQ(PictureServices::Shown(FileOf(picture)), Expected(0));
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre(IsBing() ? "BPI001" : "WPI001"));

    // The same damage again, but now the service has only garbage to offer. There is no bitmap,
    // and the damaged file is removed rather than kept.
    Platform::WriteAtomically(FileOf(picture), "spoilt");
    m_services.SetFault(PictureGarbage);
    EXPECT_TRUE(Bitmap(picture).isNull());
    EXPECT_FALSE(FileOf(picture).Exists());
}

TEST_P(DailySourceTest, TellsWhetherTheServiceAnswers)
{
    const QString section = IsBing() ? "Bing" : "Windows Spotlight";
    EXPECT_TRUE(WaitFor(PictureLoader::GetProvider(m_type)->CheckAvailabilityAsync()));

    m_services.SetFault(ServerError);
    EXPECT_FALSE(WaitFor(PictureLoader::GetProvider(m_type)->CheckAvailabilityAsync()));
    const Properties diagnostics = WaitFor(Core::Feedback::PictureProvidersDiagnosticDataAction()).Get(section);
    // Only the path is compared, since the rest of the address belongs to the test server.
    EXPECT_EQ(QUrl(diagnostics.Get("Endpoint")).path(), GetParam().ReplyPath);
    EXPECT_EQ(diagnostics.Get("Response"), "InternalServerError");
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
