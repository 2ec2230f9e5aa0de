/*
 * Checks how Bing and Spotlight pictures are built from service JSON, how they pass through
 * settings records, and how sizes, formats and markets are chosen. MakeBing() and MakeSpotlight()
 * start from a valid entry and merge a test's changes into it, so a case states only what differs.
 * Save() and PictureLoader::LoadPicture() form the round trip: several tests save a valid record,
 * change or remove a key and load it again. Dates are compared with the fixture's fake clock.
 */
#include "data/settings/SettingsEvents.h"
#include "imaging/PictureProviderSettingsHelper.h"
#include "imaging/pictures/BingPicture.h"
#include "imaging/pictures/WinSpotlightPicture.h"
#include "imaging/providers/BingPictureProvider.h"
#include "imaging/providers/WinSpotlightPictureProvider.h"
#include "tests/imaging/PictureFixture.h"

#include <nlohmann/json.hpp>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Imaging;
using nlohmann::json;
using testing::ElementsAre;

constexpr QSize FullHd(1920, 1080);

// The changes are a JSON merge patch: a value replaces the key's value, and null removes the key.
// So {"title", nullptr} tests an entry without a title, not one whose title is null.
BingPicture MakeBing(const json& changes = json::object(), QSize size = FullHd)
{
    json entry{{"url", "/th?id=OHR.Name_EN-US1_1920x1080.jpg&rf=Name_1920x1080.jpg"},
               {"title", "Title"},
               {"copyright", "Caption (© Someone)"},
               {"copyrightlink", "https://example.org/a?q=b%26c"},
               {"fullstartdate", "202603100700"},
               {"enddate", "20260311"}};
    entry.merge_patch(changes);
    return {entry, size, "en-US"};
}

// The changes reach only the "ad" part; rotationPeriod stays at 3600 in every item. Nested objects
// are merged key by key, so a change to "u" leaves "w" and "h" as they were.
json SpotlightItem(const json& changes = json::object())
{
    json item = R"({"prm": {"rotationPeriod": 3600}, "ad": {
        "image_fullscreen_001_landscape": {"u": "https://host/a/b/Wide?ver=1", "w": "1920", "h": "1080"},
        "image_fullscreen_001_portrait": {"u": "https://host/a/b/Tall?ver=1"},
        "title_text": {"tx": "A place"}, "copyright_text": {"tx": "© Someone"},
        "title_destination_url": {"u": "Microsoft-Edge:https://example.org/place"}}})"_json;
    item["ad"].merge_patch(changes);
    return item;
}

WinSpotlightPicture MakeSpotlight(const json& changes = json::object(), QSize size = FullHd)
{
    // The item travels as a string holding JSON inside the outer object, hence dump(), and the
    // constructor has to parse it a second time.
    return {json{{"item", SpotlightItem(changes).dump()}}, size};
}

json LandscapeAt(const char* address)
{
    return {{"image_fullscreen_001_landscape", {{"u", address}}}};
}

using PictureRecordTest = PictureFixture;

TEST_F(PictureRecordTest, BingNamesFollowTheAddressAndTheFormat)
{
    // The first two rows lose the OHR. prefix, whatever its case, and have their size replaced by
    // UHD, while the preview name carries no size at all. The third takes its name from the path,
    // as it has no id. Plain.jpg names no size, so none is put in.
    const struct {
        const char* Url;
        const char* FileName;
        const char* Preview;
    } rows[] = {
        {"/th?id=OHR.Name_EN-US1_1920x1080.jpg&pid=hp", "Name_EN-US1_UHD.jpg", "Name_EN-US1.preview.jpg"},
        {"/Th?id=ohr.Name_1366x768.jpg", "Name_UHD.jpg", "Name.preview.jpg"},
        {"HTTPS://other/az/Name_UHD.jpg", "Name_UHD.jpg", "Name.preview.jpg"},
        {"/th?id=Plain.jpg", "Plain.jpg", "Plain.preview.jpg"},
    };
    for (const auto& row : rows) {
        const BingPicture picture = MakeBing({{"url", row.Url}}, {3840, 2160});
        EXPECT_EQ(picture.FileName(), row.FileName);
        EXPECT_EQ(picture.PreviewFileName(), row.Preview);
    }
    // The size occurs in both the id and the rf parameter, and both must change, from 1920x1080 to
    // UHD.
    EXPECT_EQ(MakeBing(json::object(), {3840, 2160}).PictureUrl(),
              m_services.Server().Url("/th?id=OHR.Name_EN-US1_UHD.jpg&rf=Name_UHD.jpg"));
}

TEST_F(PictureRecordTest, BingDatesAreUniversalEvenInAnHourThatTheLocalZoneSkips)
{
    qputenv("TZ", "Europe/Berlin");
    // Berlin's clocks jump from 02:00 to 03:00 on 29 March 2026, so 02:30 does not exist there as
    // local time. The end date has no time of its own and takes the start's: 20260330 becomes
    // 02:30 UTC on 30 March.
    const BingPicture picture = MakeBing({{"fullstartdate", "202603290230"}, {"enddate", "20260330"}});
    EXPECT_EQ(picture.CreateDate(), QDateTime::fromString("2026-03-29T02:30:00Z", Qt::ISODate));
    EXPECT_EQ(picture.ExpireDate(), QDateTime::fromString("2026-03-30T02:30:00Z", Qt::ISODate));
}

TEST_F(PictureRecordTest, MalformedAndHostileEntriesAreRefused)
{
    // The dates fail by length (ten digits instead of twelve), by an hour of 25 and by a 31
    // February. Among the addresses, %2F decodes to a slash and would give ../../x.jpg, and
    // OHR..hidden.jpg would leave a name with a leading dot once its prefix is gone.
    for (const json& change :
         {json{{"title", nullptr}}, json{{"copyright", 5}}, json{{"copyrightlink", 5}},
          json{{"fullstartdate", "2026031007"}}, json{{"fullstartdate", "202603102500"}}, json{{"enddate", "20260231"}},
          json{{"url", "/th?pid=hp"}}, json{{"url", "/th?id=..%2F..%2Fx.jpg"}}, json{{"url", "/th?id=OHR..hidden.jpg"}},
          json{{"url", "/az/a;b.jpg"}}})
        EXPECT_ANY_THROW(MakeBing(change)) << change;

    for (const json& change :
         {json{{"image_fullscreen_001_portrait", nullptr}}, json{{"image_fullscreen_001_landscape", {{"w", 1920}}}},
          json{{"image_fullscreen_001_landscape", {{"h", "tall"}}}}, json{{"title_text", {{"tx", nullptr}}}},
          LandscapeAt("https://host/a/b/x;y"), LandscapeAt("https://host/../x.jpg"), LandscapeAt("https://host/a/b/")})
        EXPECT_ANY_THROW(MakeSpotlight(change)) << change;
    // The recorder keeps every code, so this has to come before the plain http address, the one
    // refusal here that is also reported.
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre());

    EXPECT_ANY_THROW(MakeSpotlight(LandscapeAt("http://host/a/b/c.jpg")));
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("WPI006"));
}

TEST_F(PictureRecordTest, SpotlightNamesFollowTheAddressAndTheOrientation)
{
    // The address dir/file.png gives the directory's name, the size and the file's extension.
    // Under Assets the file's own name is kept without a size.
    EXPECT_EQ(MakeSpotlight(LandscapeAt("https://host/dir/file.png?a=b")).FileName(), "dir_1920x1080.png");
    EXPECT_EQ(MakeSpotlight(LandscapeAt("https://host/Assets/c.jpg")).NotificationPreviewFileName(), "c.jpg.toast.jpg");
    EXPECT_THAT(MakeSpotlight().PictureIds(), ElementsAre("Wide", "Tall"));

    // The picture's own orientation comes first in the ids, so the list turns round for a
    // portrait. The sample's portrait gives no width or height, so 720x1280 in the name comes from
    // the requested size, and .jpg stands in for the extension that Tall lacks.
    const WinSpotlightPicture portrait = MakeSpotlight(json::object(), {720, 1280});
    EXPECT_THAT(portrait.PictureIds(), ElementsAre("Tall", "Wide"));
    EXPECT_EQ(portrait.FileName(), "Tall_720x1280.jpg");
    EXPECT_EQ(portrait.PictureUrl(), QUrl("https://host/a/b/Tall?ver=1"));
}

TEST_F(PictureRecordTest, SpotlightItemGivesTextsAndDates)
{
    const WinSpotlightPicture picture = MakeSpotlight();
    EXPECT_EQ(picture.Description(), "A place (© Someone)");
    // The Microsoft-Edge: prefix is taken off and the web address behind it is kept.
    EXPECT_EQ(picture.DescriptionLink(), QUrl("https://example.org/place"));
    // A fresh picture keeps only the links that its stored record keeps.
    for (const char* link : {"javascript:void(0)", "microsoft-edge:ms-settings:lockscreen", "file:///etc/passwd"}) {
        // The second link shows that what follows the prefix is checked as well: ms-settings: is
        // no web address, so nothing remains.
        const WinSpotlightPicture scripted = MakeSpotlight({{"title_destination_url", {{"u", link}}}});
        EXPECT_EQ(scripted.DescriptionLink(), QUrl()) << link;
        EXPECT_EQ(PictureLoader::LoadPicture(scripted.Save())->DescriptionLink(), QUrl()) << link;
    }
    // The item's period of 3600 seconds, less one. The exact comparison relies on the fake clock
    // giving the picture and the test the same time.
    EXPECT_EQ(picture.ExpireDate(), Platform::Clock::Now().addSecs(3599));
    EXPECT_EQ(MakeSpotlight({{"title_text", {{"tx", " "}}}, {"copyright_text", nullptr}}).Description(),
              "No description available");

    // Puts a backslash before each quote, so the item arrives as {\"prm\": ...}. It has to give
    // the same record as the plain form.
    const std::string escaped = QString::fromStdString(SpotlightItem().dump()).replace("\"", "\\\"").toStdString();
    EXPECT_EQ(WinSpotlightPicture(json{{"item", escaped}}, FullHd).Save(), picture.Save());
}

TEST_F(PictureRecordTest, SurvivesTheSettingsStore)
{
    // The characters %, # and ? have a meaning in addresses, so the name survives only if the path
    // is encoded on its way into a URL and decoded on its way back.
    const SharedPicture local = PictureLoader::CreateLocalPicture(MakeFile("Album/50% #1?.jpg"), FullHd, LockScreen);
    for (const SharedPicture& picture : {MakeBing().Clone(), MakeSpotlight().Clone(), local}) {
        picture->SetHasNotificationHint(true);
        Settings::For(Background).SetCurrentImage(picture);
        const SharedPicture loaded = Settings::For(Background).CurrentImage();
        EXPECT_EQ(loaded->Save(), picture->Save());
        EXPECT_EQ(loaded->PictureUrl(), picture->PictureUrl());
        EXPECT_EQ(loaded->DescriptionLink(), picture->DescriptionLink());
    }
    // The local picture came last in the loop, so it is still the background's image.
    EXPECT_EQ(Settings::For(Background).CurrentImage()->LocalFileName(), "50% #1?.jpg");
}

TEST_F(PictureRecordTest, IsStoredBeforeItIsAnnouncedAndReadBackOnlyAsItsOwnType)
{
    const SharedPicture picture = MakeBing().Clone();
    QList<SharedPicture> announced;
    // The handler runs inside SetCurrentImage(), so its check proves that the record was written
    // before the announcement. It captures locals by reference; the subscription is declared after
    // them and therefore ends first.
    const Subscription subscription = SettingsEvents::PictureChanging.Subscribe([&](auto, const SharedPicture& stored) {
        announced << stored;
        EXPECT_EQ(Settings::BingSettings().CurrentPictureRecord(), picture->Save());
    });
    Settings::BingSettings().SetCurrentImage(picture);
    // A Bing picture is put into Spotlight's settings on purpose. It is stored and announced,
    // hence two entries below, but reading it back as a Spotlight picture gives null.
    Settings::WinSpotlightSettings().SetCurrentImage(picture);

    EXPECT_THAT(announced, testing::ElementsAre(picture, picture));
    EXPECT_EQ(Settings::BingSettings().CurrentImage()->FileName(), picture->FileName());
    EXPECT_EQ(Settings::WinSpotlightSettings().CurrentImage(), nullptr);
}

TEST_F(PictureRecordTest, LoaderFillsOptionalKeysAndRefusesIncompleteRecords)
{
    Platform::SettingRecord record = MakeSpotlight().Save();
    // Without ids the name falls back to 1, giving 1_1920x1080.jpg, and the missing landscape
    // address is filled from DefaultPictureUri.
    record.Remove("PictureIds");
    record.Remove("DefaultLandscapePictureUri");
    const SharedPicture picture = PictureLoader::LoadPicture(record);
    EXPECT_EQ(picture->FileName(), "1_1920x1080.jpg");
    EXPECT_EQ(picture->Save().Get("DefaultLandscapePictureUri"), record.Get("DefaultPictureUri"));
    // Asking for the wrong type gives null, whereas the broken records below make LoadPicture()
    // throw.
    EXPECT_EQ(PictureLoader::Load(record, PictureType::Bing), nullptr);

    for (const char* key : {"PictureType", "OptimalPictureSize", "StartDate", "EndDate", "HasNotificationHint",
                            "PictureSize", "NativePictureSize", "DefaultPictureUri"}) {
        // Each round starts from a fresh copy, so exactly one required key is missing at a time.
        // The two optional keys are already gone from the record, which loaded without them above.
        Platform::SettingRecord incomplete = record;
        incomplete.Remove(key);
        EXPECT_THROW(PictureLoader::LoadPicture(incomplete), Exception) << key;
    }
    record.Set("PictureType", 7);
    EXPECT_THROW(PictureLoader::LoadPicture(record), InvalidArgument);
}

TEST_F(PictureRecordTest, AStoredLinkThatIsNoWebAddressIsNoLink)
{
    // Records stored before such links were dropped may still hold them.
    for (const char* link : {"javascript:void(0)", "/search?q=a", "file:///etc/passwd", "https://example.org/a"}) {
        Platform::SettingRecord record = MakeBing().Save();
        // Writing the link straight into a saved record means that the check made on loading is
        // what gets tested here. Only the last of the four links is expected to survive.
        record.Set("DescriptionLink", QString(link));
        const SharedPicture picture = PictureLoader::LoadPicture(record);
        EXPECT_EQ(picture->DescriptionLink(), QString(link).startsWith("https") ? QUrl(link) : QUrl()) << link;
    }
}

TEST_F(PictureRecordTest, RecordsEditedToNameAFileOutsideTheCacheAreRefused)
{
    // Each kind gets its file name from a different key: a local picture from FileName, Bing from
    // the id in its address, Spotlight from PictureIds. The Bing value hides its slashes as %2F,
    // so the check has to look at the decoded name.
    const struct {
        SharedPicture Stored;
        const char* Key;
        QString Value;
    } Cases[] = {
        {PictureLoader::CreateLocalPicture(MakeFile("Album/a.jpg"), FullHd, LockScreen), "FileName", "../../a.jpg"},
        {MakeBing().Clone(), "DefaultPictureUri", "https://host/th?id=..%2F..%2Fx_1920x1080.jpg"},
        {MakeSpotlight().Clone(), "PictureIds", "../x;y"},
    };
    for (const auto& row : Cases) {
        Platform::SettingRecord record = row.Stored->Save();
        record.Set(row.Key, row.Value);
        EXPECT_THROW(PictureLoader::LoadPicture(record), FormatError) << row.Key;
    }
}

TEST_F(PictureRecordTest, ExpiresOutsideItsDatesAndWhenValidForTooLong)
{
    constexpr int Day = 24 * 3600;
    // Start and End are seconds from now. Both ends are inclusive, so {0, 0} is still valid, while
    // starting one second ahead or having ended one second ago is not. A span of exactly two days
    // passes; one second more counts as expired even though now lies within it.
    const struct {
        int Start;
        int End;
        bool IsExpired;
    } rows[] = {{0, 0, false}, {1, Day, true}, {-Day, -1, true}, {-Day, Day, false}, {-Day, Day + 1, true}};
    for (const auto& row : rows) {
        BingPicture picture = MakeBing();
        picture.OverrideStartDate(Platform::Clock::Now().addSecs(row.Start));
        picture.OverrideEndDate(Platform::Clock::Now().addSecs(row.End));
        EXPECT_EQ(picture.IsExpired(), row.IsExpired) << row.Start << ' ' << row.End;
    }
}

TEST_F(PictureRecordTest, JoinsItsTextsAndLabelsItsResolution)
{
    // Both texts are trimmed, then joined by a full stop and a space, unless the title already
    // ends in a mark such as "!". If one side is empty the other stands alone, without the full
    // stop.
    for (const auto& [title, description, joined] : {std::array{" A ", " b ", "A. b"}, std::array{"A!", "b", "A! b"},
                                                     std::array{" ", "b", "b"}, std::array{"A", "", "A"}})
        EXPECT_EQ(MakeBing({{"title", title}, {"copyright", description}}).FormattedDescription(), joined);

    // A portrait size gets the label of its landscape twin, so 1080x1920 is 1080p. Height alone
    // does not decide: 1366x768 is 720p, but 1024x768 is written out. A local picture has no
    // label.
    const std::pair<QSize, const char*> labels[] = {
        {{3840, 2160}, "UHD"}, {{1080, 1920}, "1080p"}, {{1366, 768}, "720p"}, {{1024, 768}, "1024 x 768"}};
    for (const auto& [size, label] : labels)
        EXPECT_EQ(MakeBing(json::object(), size).FormattedResolution(), label);
    EXPECT_EQ(PictureLoader::CreateLocalPicture(MakeFile("a.jpg"), FullHd, Background)->FormattedResolution(), "");
}

TEST_F(PictureRecordTest, DownloadSizeIsTheSmallestThatCoversTheDisplay)
{
    // For 1200x740, 1280x720 is 20 pixels too low; Bing has 1280x768, while Spotlight goes up to
    // 1920x1080. At 1280x800 even 768 is too low, so both take 1920x1080. Not every result covers
    // the display: 1440x2560 gets 1080x1920, and the narrow 1080x2400 gets a landscape size from
    // both. An empty display gets the small sizes of the last row.
    const struct {
        QSize Display;
        QSize Bing;
        QSize Spotlight;
    } rows[] = {
        {{1920, 1080}, {1920, 1080}, {1920, 1080}}, {{1440, 2560}, {1080, 1920}, {1080, 1920}},
        {{1280, 800}, {1920, 1080}, {1920, 1080}},  {{1200, 740}, {1280, 768}, {1920, 1080}},
        {{750, 1100}, {768, 1280}, {1080, 1920}},   {{1080, 2400}, {3840, 2160}, {1920, 1080}},
        {{1024, 600}, {1280, 720}, {1280, 720}},    {{0, 0}, {220, 176}, {240, 135}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(BingPictureProvider::GetOptimalSize(row.Display), row.Bing);
        EXPECT_EQ(WinSpotlightPictureProvider::GetOptimalSize(row.Display), row.Spotlight);
    }
}

TEST_F(PictureRecordTest, LowerFormatKeepsTheOrientationAndMayAvoidTheWatermark)
{
    // An empty key stands for "no lower format", since value_or() then supplies a default
    // PictureFormat.
    const auto lower = [](QSize size) {
        return BingPictureProvider::GetPreviousFormat(size).value_or(PictureFormat{}).Key;
    };
    EXPECT_EQ(lower({3840, 2160}), "1920x1200");
    EXPECT_EQ(lower({1080, 1920}), "768x1366");
    EXPECT_EQ(lower({240, 240}), "");
    EXPECT_EQ(lower({1000, 900}), "");
    // The setting is read at each call: from UHD the next step is now 1920x1080, and 1920x1200 is
    // passed over.
    Settings::BingSettings().SetPictureQualityLevelKey("best_nowatermark");
    EXPECT_EQ(lower({3840, 2160}), "1920x1080");
}

TEST_F(PictureRecordTest, QualityKeyStandsForAFormat)
{
    using PictureProviderSettingsHelper::GetBingFormatFromKey;
    // The optional size gives the orientation for the "best" keys: 600x800 leads to a portrait
    // format and 900x900 to a square one. A key that names a size wins over it, so 1366x768 stays
    // landscape. Keys are case-sensitive.
    EXPECT_EQ(GetBingFormatFromKey("auto"), (PictureFormat{"auto", FullHd}));
    EXPECT_EQ(GetBingFormatFromKey("best").Key, "UHD");
    EXPECT_EQ(GetBingFormatFromKey("best_nowatermark", QSize(600, 800)).Key, "1080x1920");
    EXPECT_EQ(GetBingFormatFromKey("best", QSize(900, 900)).Key, "320x320");
    EXPECT_EQ(GetBingFormatFromKey("1366x768", QSize(600, 800)).Size, QSize(1366, 768));
    EXPECT_THROW(GetBingFormatFromKey("BEST"), InvalidState);
}

TEST_F(PictureRecordTest, MarketAndLocaleFollowTheUsersLocale)
{
    using enum BingRegionalSource;
    // Canada depends on the language: French gives fr-CA, any other language here en-CA. An
    // Austrian locale does not fall back to Germany but to en-WW. Spotlight has its own fallback,
    // so New Zealand is a market for Bing but becomes EN-US there.
    const struct {
        const char* Locale;
        const char* Market;
        BingRegionalSource Region;
        const char* Canada;
        const char* Spotlight;
    } rows[] = {{"de_DE.UTF-8", "de-DE", DE, "en-CA", "DE-DE"},
                {"fr_CA.UTF-8", "fr-CA", CA, "fr-CA", "FR-CA"},
                {"en_NZ.UTF-8", "en-NZ", NZ, "en-CA", "EN-US"},
                {"de_AT.UTF-8", "en-WW", EN, "en-CA", "EN-US"}};
    for (const auto& row : rows) {
        // The variable changes with each row, so the locale must be read anew at every call; a
        // cached one would fail from the second row on.
        qputenv("LC_ALL", row.Locale);
        EXPECT_EQ(BingPictureProvider::RegionalLocaleName(Auto), row.Market);
        EXPECT_EQ(PictureProviderSettingsHelper::GetAutoRegionalBingMarket(), row.Region);
        EXPECT_EQ(BingPictureProvider::RegionalLocaleName(CA), row.Canada);
        EXPECT_EQ(WinSpotlightPictureProvider::RegionalLocaleName(), row.Spotlight);
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
