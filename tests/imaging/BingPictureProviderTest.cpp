/*
 * Drives the Bing picture provider against the fixture's local server and checks three traces that
 * a run leaves: the requests that the server logged, the picture stored in the settings, and the
 * telemetry. A test first shapes the server's replies, faults or settings, then asks for a picture
 * through the fixture's helpers or applies one to a target. The request log grows until it is
 * cleared, so a count covers all that the test has done up to then. The parameterized suite near
 * the end breaks one reply per row and compares the error line written to the standard error.
 */
#include "data/pictures/MarketPicture.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "tests/imaging/PictureFixture.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Imaging;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Bing = PictureType::Bing;

class BingPictureProviderTest : public PictureFixture {
protected:
    /// The resolution parts of the pictures that were asked for.
    QStringList RequestedFormats()
    {
        // Takes what lies between the last "_" and the next "." of the id:
        // "OHR.Dawn_X_1920x1080.jpg" gives "1920x1080.jpg", then "1920x1080". The list comes from
        // the server's log, so failed attempts and repeats count too.
        QStringList formats;
        for (const TestRequest& request : m_services.Server().Requests(PictureServices::BingPicturePath))
            formats << request.Query("id").section('_', -1).section('.', 0, 0);
        return formats;
    }

    // A reference to the settings that the provider itself reads, so a change made here takes
    // effect at its next request.
    BingSettings& m_settings = Settings::BingSettings();
};

TEST_F(BingPictureProviderTest, WalksEightDaysBackAndStoresOnlyToday)
{
    const auto provider = PictureLoader::GetProvider(Bing);
    // The count goes up before the comparison, so the first step back is held against
    // BingStart(1). The loop ends at 7, which with today makes the eight days.
    int day = 0;
    while (provider->IsPreviousPictureAvailable())
        EXPECT_EQ(Step(provider, PictureProviderDirection::Previous)->CreateDate(), PictureServices::BingStart(++day));
    EXPECT_EQ(day, 7);
    EXPECT_EQ(m_services.Server().Requests().back().Address.query(), "format=js&idx=7&n=1&mkt=en-US&mbl=1");
    // Walking through older days reads the archive alone: no picture is downloaded, and the stored
    // one stays unset until the walk is back at today.
    EXPECT_EQ(m_settings.CurrentImage(), nullptr);
    EXPECT_THAT(RequestedFormats(), IsEmpty());

    while (provider->IsNextPictureAvailable())
        Step(provider, PictureProviderDirection::Next);
    EXPECT_EQ(m_settings.CurrentImage()->CreateDate(), PictureServices::BingStart());
}

TEST_F(BingPictureProviderTest, TakesTheNewestEntryAndNotesAnotherMarket)
{
    const auto entry = [](const QString& title, const QString& day) {
        return Format(R"({"url": "/th?id=OHR.Dawn_X_1920x1080.jpg", "title": "{0}", "copyright": "",
                          "copyrightlink": "https://a/", "fullstartdate": "{1}0700", "enddate": "{1}"})",
                      title, day);
    };
    // The bare 5 is no entry and has to be passed over. "Old" ends a day earlier; "First" and
    // "Second" end on the same day, and on such a tie the earlier in the list wins.
    const QString reply = Format(R"({"market": {"mkt": "en-WW"}, "images": [5, {0}, {1}, {2}]})",
                                 entry("Old", "20260308"), entry("First", "20260309"), entry("Second", "20260309"));
    m_services.Server().Route(PictureServices::BingArchivePath, TestResponse::Json(reply.toUtf8()));

    const auto picture = std::dynamic_pointer_cast<MarketPicture>(Current(Bing));
    EXPECT_EQ(picture->FormattedDescription(), "First");
    EXPECT_EQ(picture->Market(), "en-US");
    // The asked market and the one that the reply names, joined by "_". The picture itself keeps
    // the asked one.
    EXPECT_EQ(m_telemetry.LastEvent("UnsupportedBingMarket").Get("RedirectMarket"), "en-US_en-WW");

    // It has expired, but the archive has nothing newer.
    Current(Bing);
    // The second call asks the archive again, yet the single format below shows that the same
    // picture is not downloaded twice.
    EXPECT_EQ(CountRequests(PictureServices::BingArchivePath), 2);
    EXPECT_THAT(RequestedFormats(), ElementsAre("1920x1080"));
}

TEST_F(BingPictureProviderTest, RepliesAsTheLiveArchiveSendsThemGiveTheirPicture)
{
    // Shaped as the archive's own replies: its "market" object comes last, and some markets leave it out.
    const auto reply = [](const QString& link, const QString& market) {
        const QString start = PictureServices::BingStart().toString("yyyyMMddHHmm");
        return Format(R"json({"images": [{"startdate": "{0}", "fullstartdate": "{1}", "enddate": "{2}",
                          "url": "/th?id=OHR.{5}_ZH-CN5640_1920x1080.jpg&rf=LaDigue_1920x1080.jpg&pid=hp",
                          "urlbase": "/th?id=OHR.{5}_ZH-CN5640", "copyright": "Jinshanling (© Someone)",
                          "copyrightlink": "{3}", "title": "A wall", "quiz": "/search?q=Bing+homepage+quiz",
                          "wp": true, "hsh": "a1b2", "drk": 1, "top": 1, "bot": 1, "hs": []}],
                          "tooltips": {"loading": "Loading..."}{4}})json",
                      start.left(8), start, PictureServices::BingStart().addDays(1).toString("yyyyMMdd"), link, market,
                      PictureServices::BingLandscape().Name);
    };
    // Url("/") ends in a slash, which is cut off because the relative link below starts with its
    // own.
    const QString host = m_services.Server().Url("/").toString().chopped(1);
    // A relative link is completed with the archive's host and keeps its percent-encoding. A link
    // that is not for the web, such as a script or an ftp address, becomes empty, but the picture
    // is still taken.
    const struct {
        const char* Name;
        QString Link;
        QString Market;
        QString Expected;
        QString Served;
    } rows[] = {
        {"RelativeLink", "/search?q=%E9%87%91%E5%B1%B1%E5%B2%AD&form=hpcapt&mkt=zh-cn",
         R"(, "market": {"mkt": "en-US"})", host + "/search?q=%E9%87%91%E5%B1%B1%E5%B2%AD&form=hpcapt&mkt=zh-cn",
         "en-US"},
        {"NoMarket", "https://www.example.org/search?q=wall", "", "https://www.example.org/search?q=wall", ""},
        {"ScriptLink", "javascript:void(0)", R"(, "market": {"mkt": "en-US"})", "", "en-US"},
        {"NoWebLink", "ftp://example.org/wall", R"(, "market": {"mkt": "en-US"})", "", "en-US"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Clears what the row before has stored, so that the checks on the stored picture speak of
        // this row's reply.
        m_settings.SetCurrentImage(nullptr);
        m_services.Server().Route(PictureServices::BingArchivePath,
                                  TestResponse::Json(reply(row.Link, row.Market).toUtf8()));

        const auto picture = std::dynamic_pointer_cast<MarketPicture>(Current(Bing));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Market(), "en-US");
        EXPECT_EQ(picture->DescriptionLink().toString(QUrl::FullyEncoded), row.Expected);
        EXPECT_EQ(m_settings.CurrentImage()->DescriptionLink(), picture->DescriptionLink());
        // The file name comes from the id alone, without its "OHR." and without the "rf" and "pid"
        // parameters that follow it in the address.
        EXPECT_EQ(m_settings.CurrentImage()->FileName(),
                  PictureServices::BingLandscape().Name + "_ZH-CN5640_1920x1080.jpg");
    }
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
    // Nothing follows the "_" because the NoMarket row's reply names no market. It is still the
    // last such event after two more rows, so a reply that names the asked market raises none.
    EXPECT_EQ(m_telemetry.LastEvent("UnsupportedBingMarket").Get("RedirectMarket"), "en-US_");
}

TEST_F(BingPictureProviderTest, AnotherSizeIsTheSamePictureAndAnotherMarketIsNot)
{
    m_settings.SetIsNewPictureAnnounced(true);
    const SharedPicture announced = Current(Bing);
    announced->SetHasNotificationHint(true);
    // Stores the picture with its hint, since the checks below read the hint from the settings.
    m_settings.SetCurrentImage(announced);
    EXPECT_TRUE(PictureProviderSettingsHelper::IsNewPictureAnnounced(*announced));

    // A new size replaces the stored picture but carries the hint over, so the user is not told
    // twice of one image. A new market brings a different image, and the hint must not pass to it.
    m_settings.SetOptimalPictureSize({1366, 768});
    EXPECT_EQ(Current(Bing)->Resolution(), "1366 x 768");
    EXPECT_TRUE(m_settings.CurrentImage()->HasNotificationHint());

    m_settings.SetRegionalDailyImagesSource(BingRegionalSource::JP);
    EXPECT_TRUE(Current(Bing)->FileName().contains("JA-JP"));
    EXPECT_FALSE(m_settings.CurrentImage()->HasNotificationHint());
    EXPECT_FALSE(PictureProviderSettingsHelper::IsNewPictureAnnounced(*announced));
}

TEST_F(BingPictureProviderTest, AnotherMarketsPictureIsFetchedOnceAndTheKeptOneNotAgain)
{
    ASSERT_TRUE(UseDaily(Background, Bing));
    Settings::For(LockScreen).Set(TargetRows::Source, PictureSourceOption::Bing);
    // As the sync that the market's choice starts applies it: forced.
    m_settings.SetRegionalDailyImagesSource(BingRegionalSource::JP);
    ASSERT_TRUE(WaitFor(PersonalizationHelper::UseDailyImageAsAsync(Background, Bing, true)));
    ASSERT_TRUE(WaitFor(PersonalizationHelper::UseDailyImageAsAsync(LockScreen, Bing, true)));
    // Two downloads for three uses: one for the first market's picture and one for the Japanese.
    // The lock screen's use is forced as well, but finds the file that the background's has
    // fetched.
    EXPECT_THAT(RequestedFormats(), ElementsAre("1920x1080", "1920x1080"));
    EXPECT_TRUE(Settings::For(Background).CurrentImage()->FileName().contains("JA-JP"));
}

TEST_F(BingPictureProviderTest, LargeFormatsGetOneAttemptEachAndAFailureKeepsTheFormat)
{
    m_settings.SetPictureQualityLevelKey("best");
    const SharedPicture picture = Previous(Bing);
    m_services.SetFault(ServiceFault::PictureMissing);

    WaitFor(picture->UpdateCacheIfNeededAsync());
    // One request per format, from the largest down, and a single error for the whole series. The
    // picture keeps UHD as its format, so a later attempt can start from the top again.
    EXPECT_THAT(RequestedFormats(), ElementsAre("UHD", "1920x1200", "1920x1080"));
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("BPI003"));
    EXPECT_EQ(picture->Format()->Key, "UHD");
}

TEST_F(BingPictureProviderTest, PictureThatFallsBackWhileItIsAppliedIsSetAndStored)
{
    m_settings.SetPictureQualityLevelKey("best");
    Settings::For(Background).Set(TargetRows::Source, PictureSourceOption::OneBing);
    m_services.SetHasUhd(false);

    ASSERT_TRUE(Use(Background, Previous(Bing)));
    // The size is settled only during the download, after the picture was handed over. Desktop,
    // settings and cache must therefore all follow the 1920x1200 file, and no file may remain
    // under the UHD name.
    EXPECT_EQ(ShownOnDesktop(), PictureServices::BingLandscape(1).Name);
    EXPECT_EQ(SizeOf(FileOf(Settings::For(Background).CurrentImage()).Url()), QSize(1920, 1200));
    EXPECT_THAT(NamesIn(Cache(Bing)).filter("UHD"), IsEmpty());

    // A forced refresh asks for the optimal size again.
    m_services.SetHasUhd(true);
    ASSERT_TRUE(Use(Background, Settings::For(Background).CurrentImage(), {.force = true}));
    EXPECT_EQ(SizeOf(FileOf(Settings::For(Background).CurrentImage()).Url()), QSize(3840, 2160));
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_F(BingPictureProviderTest, ViewerFallsBackWhenUhdIsNotUhd)
{
    m_settings.SetPictureQualityLevelKey("best_nowatermark");
    m_services.SetHasUhd(false);
    const SharedPicture picture = Previous(Bing);
    EXPECT_FALSE(WaitFor(picture->GetImageAsync(Core::NetworkConstraint::Default)).isNull());
    // With this quality level the fallback goes straight to 1920x1080, without the 1920x1200 step
    // that "best" takes.
    EXPECT_THAT(RequestedFormats(), ElementsAre("UHD", "1920x1080"));
    EXPECT_EQ(picture->FormattedResolution(), "1080p");
}

TEST_F(BingPictureProviderTest, PictureThatTheArchiveHasDroppedLivesOnItsFile)
{
    Settings::For(Background).Set(TargetRows::Source, PictureSourceOption::OneBing);
    const SharedPicture picture = Current(Bing);
    // Nine days lie beyond the eight that the archive reaches back. The log is cleared afterwards,
    // so the count of 0 below covers both uses: the one that succeeds from the cached file and the
    // one that fails once the cache is gone.
    m_clock.Advance(9 * 24h);
    m_services.Server().ClearRequests();

    EXPECT_TRUE(Use(Background, picture, {.force = true}));
    Cache(Bing).Delete();
    EXPECT_FALSE(Use(Background, picture));
    EXPECT_EQ(CountRequests(), 0);
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

/// A reply of today with these members, each given as JSON.
QByteArray ArchiveReply(const QMap<QString, QString>& members)
{
    const QString day = PictureServices::BingStart().toString("yyyyMMdd");
    // Values are raw JSON and bring their own quotes, so a case can put a number in a text's
    // place: "7" gives a title that is the number 7.
    QMap<QString, QString> entry{{"url", R"("/th?id=OHR.Dawn_X_1920x1080.jpg")"},
                                 {"title", R"("Dawn")"},
                                 {"copyright", R"("")"},
                                 {"copyrightlink", R"("https://a/")"},
                                 {"fullstartdate", '"' + day + R"(0700")"},
                                 {"enddate", '"' + PictureServices::BingStart().addDays(1).toString("yyyyMMdd") + '"'}};
    for (const auto& [name, value] : members.asKeyValueRange()) {
        // An empty value takes the member out of the reply; an empty JSON text would have to be
        // given as two quotes.
        if (value.isEmpty())
            entry.remove(name);
        else
            entry[name] = value;
    }
    QStringList pairs;
    for (const auto& [name, value] : entry.asKeyValueRange())
        pairs << Format(R"("{0}": {1})", name, value);
    // The placeholder is {0}; the braces round it belong to the entry's object.
    return Format(R"({"images": [{{0}}]})", pairs.join(", ")).toUtf8();
}

// Path is the route whose reply is replaced, and Line is a part of the expected error line, not
// the whole of it.
struct ErrorLineCase {
    const char* Name;
    const char* Path;
    TestResponse Reply;
    const char* Line;
};

// Built before main runs, when no fixture exists yet, so a row may use nothing that belongs to
// one. In NotJson the text has 12 characters, and the parser misses the 13th. The last row leaves
// the archive intact and drops the picture's download, hence its different code.
const ErrorLineCase ErrorLineCases[] = {
    {"NoLink", PictureServices::BingArchivePath, TestResponse::Json(ArchiveReply({{"copyrightlink", ""}})),
     R"(BPR001: The service's reply has no "copyrightlink".)"},
    {"NoTitle", PictureServices::BingArchivePath, TestResponse::Json(ArchiveReply({{"title", ""}})),
     R"(BPR001: The service's reply has no "title".)"},
    {"TitleIsANumber", PictureServices::BingArchivePath, TestResponse::Json(ArchiveReply({{"title", "7"}})),
     R"(BPR001: The service's reply has number as "title", not a text.)"},
    {"ImagesIsNoList", PictureServices::BingArchivePath, TestResponse::Json(R"({"images": {}})"),
     R"(BPR001: The service's reply has object as "images", not a list.)"},
    {"NotJson", PictureServices::BingArchivePath, TestResponse::Json(R"({"images": [)"),
     "BPR001: The service's reply is not JSON: it breaks off or goes wrong at character 13."},
    {"ClosedBeforeTheAnswer",
     PictureServices::BingPicturePath,
     {.Sent = Delivery::Dropped},
     "BPI003: The server closed the connection before its answer was complete (no answer from "},
};

class BingErrorLine : public BingPictureProviderTest, public testing::WithParamInterface<ErrorLineCase> {};

TEST_P(BingErrorLine, SaysWhatIsWrongInPlainWords)
{
    m_services.Server().Route(GetParam().Path, GetParam().Reply);

    // Capturing has to start before the picture is asked for and ends where the text is fetched;
    // the error line is written in between.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Current(Bing), nullptr);
    const std::string lines = testing::internal::GetCapturedStderr();

    EXPECT_THAT(lines, testing::HasSubstr(GetParam().Line));
    // The JSON library's own exception text carries this mark, and must not show through in the
    // line.
    EXPECT_THAT(lines, testing::Not(testing::HasSubstr("json.exception")));
    EXPECT_THAT(lines, testing::Not(testing::HasSubstr("could not be resolved")));
}

// The names from RowName become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(, BingErrorLine, testing::ValuesIn(ErrorLineCases), RowName);

TEST_F(BingPictureProviderTest, InChinaOneFailureMovesToTheOtherHostForGood)
{
    // A second server without any routes, so it yields no picture.
    TestServer global;
    Configure("BingHost", global.Host());
    EXPECT_EQ(Current(Bing), nullptr);
    // Outside China the provider tries the same host three times and gives up without turning to
    // another.
    EXPECT_EQ(global.Requests().size(), 3);

    qputenv("LC_ALL", "zh_CN.UTF-8");
    global.ClearRequests();
    EXPECT_NE(Current(Bing), nullptr);
    EXPECT_NE(Previous(Bing), nullptr);
    // One failed request covers both calls: the first moves on to the other host after it, and the
    // second goes there directly.
    EXPECT_EQ(global.Requests().size(), 1);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
