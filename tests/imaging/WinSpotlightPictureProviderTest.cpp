/*
 * Checks which picture the Spotlight provider settles on when some are already used, when replies
 * bring nothing and when the result cannot be written. A test first arranges faults, routes and
 * used entries, then asks through Current or Step, and finally counts requests and used entries.
 * That order matters, because a successful ask adds used entries of its own.
 */
#include "data/pictures/WinSpotlightUsedPictures.h"
#include "tests/imaging/PictureFixture.h"

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Imaging;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Spotlight = PictureType::WindowsSpotlight;

class WinSpotlightPictureProviderTest : public PictureFixture {
protected:
    static qint64 UsedCount() { return WaitFor(WinSpotlightUsedPictures::Create()->CountAsync()); }

    /// Marks the first pictures that the service will offer as used.
    static void MarkAsUsed(int count)
    {
        // One stored name is enough to rule a picture out: only the "-tall" one is marked here,
        // and PassesOverUsedPictures still expects the picture to be skipped.
        QStringList ids;
        for (int reply = 0; reply < count; ++reply)
            ids << PictureServices::SpotlightLandscape(reply).Name + "-tall";
        WaitFor(WinSpotlightUsedPictures::Create()->AddUsedPicturesAsync(ids));
    }

    // Counts requests to the Spotlight path alone, so the result is the number of attempts without
    // any other traffic.
    size_t CountReplies() { return CountRequests(PictureServices::SpotlightPath); }
};

TEST_F(WinSpotlightPictureProviderTest, PassesOverUsedPictures)
{
    MarkAsUsed(2);
    EXPECT_EQ(PictureServices::Shown(FileOf(Current(Spotlight))), PictureServices::SpotlightLandscape(2).Name);
    // The two marks from above plus two entries for the picture that was just shown.
    EXPECT_EQ(UsedCount(), 4);
}

TEST_F(WinSpotlightPictureProviderTest, ForgetsUsedPicturesOnlyWhenNothingElseIsOffered)
{
    MarkAsUsed(PictureServices::SpotlightCount);
    m_services.SetFault(ServiceFault::NoPictures);
    EXPECT_EQ(Current(Spotlight), nullptr);
    // Twenty replies without a picture end the search. They say nothing about the used pictures,
    // so those entries must survive.
    EXPECT_EQ(CountReplies(), 20);
    EXPECT_EQ(UsedCount(), PictureServices::SpotlightCount);

    m_services.SetFault(ServiceFault::None);
    // Without this the 20 requests from above would be counted again, and the total below would be
    // 41.
    m_services.Server().ClearRequests();
    EXPECT_NE(Current(Spotlight), nullptr);
    // Twenty replies bring only used pictures, then the entries are dropped and the next reply is
    // accepted: 20 + 1. The two entries left belong to that picture.
    EXPECT_EQ(CountReplies(), 21);
    EXPECT_EQ(UsedCount(), 2);
}

TEST_F(WinSpotlightPictureProviderTest, SaysWhenTheRepliesHoldNoPictureAtAll)
{
    m_services.SetFault(ServiceFault::NoPictures);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Current(Spotlight), nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::EndsWith(": The service's replies hold no picture at all.\n"));
}

TEST_F(WinSpotlightPictureProviderTest, EndsAfterFortyAttempts)
{
    // The item is itself JSON inside a string, hence the escaped quotes. Both image addresses
    // contain the segment "id", the name stored as used below.
    const TestResponse used = TestResponse::Json(
        R"({"batchrsp": {"items": [{"item": "{\"prm\": {\"rotationPeriod\": 9},)"
        R"(\"ad\": {\"image_fullscreen_001_landscape\": {\"u\": \"https://h/id/a\", \"w\": \"2\", \"h\": \"1\"},)"
        R"(\"image_fullscreen_001_portrait\": {\"u\": \"https://h/id/b\"}}}"}]}})");
    m_services.Server().RouteInTurn(PictureServices::SpotlightPath, {used, TestResponse::Json(R"({"batchrsp": {}})")});
    WaitFor(WinSpotlightUsedPictures::Create()->AddUsedPicturesAsync({"id"}));

    EXPECT_EQ(Current(Spotlight), nullptr);
    EXPECT_EQ(CountReplies(), 40);
    // Running out of attempts is an ordinary outcome and not reported as an error.
    EXPECT_THAT(m_telemetry.ErrorCodes(), IsEmpty());
}

TEST_F(WinSpotlightPictureProviderTest, AsksInEnglishWhenTheLocaleIsNotServed)
{
    qputenv("LC_ALL", "de_DE.UTF-8");
    m_services.Server().Route(
        PictureServices::SpotlightPath,
        TestResponse::Json(
            R"({"batchrsp":{"errors":[{"code":2040,"msg":"Demand source returns error: no content"}]}})"));
    EXPECT_EQ(Current(Spotlight), nullptr);

    const auto requests = m_services.Server().Requests();
    // One request in the system's language, then twenty in English. The size is asserted because
    // the lines below index into the list.
    ASSERT_EQ(requests.size(), 21);
    // The first field, pid, varies between requests, so the exact comparison starts after the
    // first ampersand.
    EXPECT_EQ(requests[0].Address.query().section('&', 1), "cdm=1&fmt=json&rafb=0&lc=DE-DE&pl=DE-DE&ctry=neutral");
    EXPECT_THAT(requests[0].Query("pid").toInt(), testing::AnyOf(209562, 209567, 279978, 338387, 338380));
    EXPECT_EQ(requests[1].Query("lc"), "en-US");
}

TEST_F(WinSpotlightPictureProviderTest, HistoryIsDatedBackAndEndsWhenNothingNewComes)
{
    EXPECT_EQ(Previous(Spotlight), nullptr) << "There is no picture to count back from.";
    const SharedPicture current = Current(Spotlight);

    const auto provider = PictureLoader::GetProvider(Spotlight);
    std::vector<SharedPicture> history;
    while (const SharedPicture picture = Step(provider, PictureProviderDirection::Previous))
        history.push_back(picture);
    ASSERT_EQ(history.size(), PictureServices::SpotlightCount);
    EXPECT_FALSE(provider->IsPreviousPictureAvailable());
    // Each step back is one day earlier, so the second entry lies two days before the current
    // picture.
    EXPECT_EQ(history[1]->CreateDate(), current->CreateDate().addDays(-2));
    EXPECT_EQ(history[1]->ExpireDate(), history[0]->CreateDate().addSecs(-1));

    m_services.Server().ClearRequests();
    // The step that gave null had already left the oldest picture, so the first step forward
    // returns that one again.
    for (; !history.empty(); history.pop_back())
        EXPECT_EQ(Step(provider, PictureProviderDirection::Next), history.back());
    EXPECT_EQ(Step(provider, PictureProviderDirection::Next)->FileName(), current->FileName());
    EXPECT_FALSE(provider->IsNextPictureAvailable());
    // The way forward repeats pictures already fetched and needs no request.
    EXPECT_EQ(CountRequests(), 0);
}

TEST_F(WinSpotlightPictureProviderTest, FailedReductionIsAFailure)
{
    Settings::For(Spotlight).SetOptimalPictureSize({1280, 720});
    const QString name = PictureServices::SpotlightLandscape().Name + "-wide_1280x720.jpg";
    // A folder occupies the name of the reduced picture, so no file can be written there.
    Cache(Spotlight).FolderNamed(name).Create();

    EXPECT_EQ(Current(Spotlight), nullptr);
    EXPECT_THAT(m_telemetry.ErrorCodes(), ElementsAre("WPI002"));
    EXPECT_EQ(Settings::For(Spotlight).CurrentImage(), nullptr);
    // A picture that was never shown must not count as used, or it would be passed over next time.
    EXPECT_EQ(UsedCount(), 0);
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
