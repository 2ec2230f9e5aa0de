/*
 * Fetches Bing's picture of the day for the chosen market from the image archive, and can go back
 * day by day. `UpdateCacheIndex` moves the index of the day, `Endpoint` puts it into an address
 * with the market and the host, and `FetchAsync` asks that address and has `ParseReply` pick the
 * newest picture of the reply. The host is shared by the whole process: once a fetch or an
 * endpoint test has switched to the Chinese one, later addresses use that.
 */
#include "imaging/providers/BingPictureProvider.h"

#include "core/Device.h"
#include "core/http/HttpHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "imaging/pictures/BingPicture.h"
#include "imaging/pictures/ReplyJson.h"
#include "platform/base/Text.h"
#include "platform/system/Clock.h"
#include "platform/system/Configuration.h"

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Data;
using namespace Platform;

namespace {

struct Market {
    const char* Code;
    BingRegionalSource Region;
};

/// In the order in which the automatic choice tries them; the first is its last resort.
constexpr Market Markets[] = {
    {"en-WW", BingRegionalSource::EN}, {"en-US", BingRegionalSource::USA}, {"en-GB", BingRegionalSource::UK},
    {"en-AU", BingRegionalSource::AU}, {"ja-JP", BingRegionalSource::JP},  {"zh-CN", BingRegionalSource::CN},
    {"en-NZ", BingRegionalSource::NZ}, {"de-DE", BingRegionalSource::DE},  {"en-CA", BingRegionalSource::CA},
    {"fr-CA", BingRegionalSource::CA}, {"fr-FR", BingRegionalSource::FR},  {"en-IN", BingRegionalSource::IN},
    {"pt-BR", BingRegionalSource::BR}, {"es-ES", BingRegionalSource::ES},
};

// Report keys, named as reports always had them.
constexpr char LocaleKey[] = "CurrentCulture.Name";
constexpr char UserLocaleKey[] = "CurrentUICulture.Name";

// Serves both as the index from which no older picture is offered and as the age in days at which
// a picture counts as gone.
constexpr int OldestDay = 7;

/// Nothing switches back while the process lives.
bool isOnChinaHost = false;

// False once the switch is made, which is what ends the retry loops of `FetchAsync` and
// `TestEndpointAsync`.
bool CanSwitchToChinaHost()
{
    return !isOnChinaHost && Device::IsInChina() && !Configuration::Services().BingChinaHost.isEmpty();
}

QString ChosenMarket()
{
    return BingPictureProvider::RegionalLocaleName(Settings::BingSettings().RegionalDailyImagesSource());
}

void TrackUnsupportedMarket(const QString& requested, const QString& served)
{
    Telemetry::TrackEvent("UnsupportedBingMarket",
                          {{"RequestMarket", requested},
                           {"ResponseMarket", served},
                           {"RedirectMarket", requested + '_' + served},
                           {LocaleKey, Device::CurrentLocaleName()},
                           {UserLocaleKey, Device::UserLocaleName()}});
}

/// The "mkt" text of the reply's "market" object, or empty.
QString ServedMarket(const nlohmann::json& reply)
{
    // The types are checked on the way, so a reply of another shape gives an empty text and not an
    // exception.
    const auto served = reply.find("market");
    if (served == reply.end() || !served->is_object())
        return {};
    const auto code = served->find("mkt");
    return code != served->end() && code->is_string() ? QString::fromStdString(code->get<std::string>()) : QString();
}

} // namespace

// The tables of formats and markets.

PictureProviderBase::FormatTable BingPictureProvider::Formats()
{
    static const std::vector<PictureFormat> Table = [] {
        auto formats = FormatsOfSizes({
            {176, 220},  {220, 176},  {240, 240},  {240, 320},   {240, 400},   {320, 240},  {320, 320},
            {360, 480},  {400, 240},  {480, 360},  {480, 640},   {480, 800},   {640, 480},  {720, 1280},
            {768, 1024}, {768, 1280}, {768, 1366}, {800, 480},   {800, 600},   {1024, 768}, {1080, 1920},
            {1280, 720}, {1280, 768}, {1366, 768}, {1920, 1080}, {1920, 1200},
        });
        // Has to stay last, because `GetPreviousFormat` walks back from it to the smaller sizes.
        formats.push_back({"UHD", {3840, 2160}});
        return formats;
    }();
    return Table;
}

QSize BingPictureProvider::GetOptimalSize(QSize displaySize)
{
    return PictureProviderBase::GetOptimalSize(Formats(), displaySize);
}

bool BingPictureProvider::HasWatermark(const PictureFormat& format)
{
    return format.Size.height() == 1200;
}

std::optional<PictureFormat> BingPictureProvider::GetPreviousFormat(QSize size)
{
    const FormatTable formats = Formats();
    auto format = std::ranges::find(formats, size, &PictureFormat::Size);
    if (format == formats.end())
        return {};

    const bool avoidsWatermark =
        EqualsIgnoringCase(Settings::BingSettings().PictureQualityLevelKey(), "best_nowatermark");
    // The table runs by rising width, so going back means going smaller. From 3840 x 2160 the next
    // is 1920 x 1200, or 1920 x 1080 if watermarks are avoided.
    while (format != formats.begin()) {
        --format;
        if (HaveSameOrientation(format->Size, size) && !(avoidsWatermark && HasWatermark(*format)))
            return *format;
    }
    return {};
}

QString BingPictureProvider::RegionalLocaleName(BingRegionalSource source)
{
    // The table has two markets for Canada, and the loop below would stop at en-CA, so the French
    // one is chosen here.
    if (source == BingRegionalSource::CA && Core::Device::CurrentLocaleName().startsWith("fr", Qt::CaseInsensitive))
        return "fr-CA";

    QStringList codes;
    for (const Market& market : Markets) {
        if (market.Region == source)
            return market.Code;
        codes << market.Code;
    }
    // Reached only when no market has this source; the choice is then made among all the codes.
    return ChooseLocale(codes);
}

// The reverse of `RegionalLocaleName`: en-CA and fr-CA both give CA, and an unknown market gives
// EN.
BingRegionalSource BingPictureProvider::GetRegionalSource(const QString& market)
{
    for (const auto& [code, region] : Markets) {
        if (EqualsIgnoringCase(market, code))
            return region;
    }
    return BingRegionalSource::EN;
}

BingPictureProvider::BingPictureProvider()
    : DailyPictureProvider("img-bing-provider")
{
}

std::shared_ptr<BingPicture> BingPictureProvider::ParseReply(const QString& text, QSize optimalSize,
                                                             const QString& market)
{
    const auto reply = ParseReplyText(text);
    // The served market is only compared, so a reply without one is used as well, and noted with an empty one.
    if (const QString served = ServedMarket(reply); !EqualsIgnoringCase(served, market))
        TrackUnsupportedMarket(market, served);

    std::shared_ptr<BingPicture> newest;
    for (const nlohmann::json* entry : ObjectsOf(reply, "images")) {
        // The picture is made with the market that was asked for, whatever market the reply names.
        auto picture = std::make_shared<BingPicture>(*entry, optimalSize, market);
        // Of entries with the same date, the first stays.
        if (!newest || picture->CreateDate() > newest->CreateDate())
            newest = std::move(picture);
    }
    if (!newest)
        throw FormatError("The archive's reply holds no picture.");
    return newest;
}

QString BingPictureProvider::Host()
{
    const Services services = Configuration::Services();
    return isOnChinaHost ? services.BingChinaHost : services.BingHost;
}

bool BingPictureProvider::IsSetUp() const
{
    return !Host().isEmpty();
}

QUrl BingPictureProvider::Endpoint(const QString& market) const
{
    // Asks for a single picture, `m_index` places back from the newest, from the host in use at
    // this moment.
    return QUrl(Format("https://{0}/HPImageArchive.aspx?format=js&idx={1}&n=1&mkt={2}&mbl=1", Host(), m_index, market));
}

void BingPictureProvider::UpdateCacheIndex(PictureProviderDirection direction)
{
    // A higher index is an older picture, so Next counts down.
    if (direction != PictureProviderDirection::Current)
        m_index += direction == PictureProviderDirection::Next ? -1 : 1;
    // One step back from index 6 leads to 7, where the flag turns false. It is false for a
    // negative index too, which a step past the newest picture gives.
    m_isPreviousPictureAvailable = m_index >= 0 && m_index < OldestDay;
}

QCoro::Task<std::shared_ptr<DailyPicture>> BingPictureProvider::FetchAsync(Request* request)
{
    // Chosen once, so that an attempt on the other host asks for the same market even if the
    // setting changes meanwhile.
    const QString market = ChosenMarket();
    // Makes two passes at most, since no other host is left after a switch. Whether there is one
    // is looked up before the wait, so a switch that another call makes meanwhile does not cost
    // this one its second attempt.
    while (true) {
        // In China the global host is often out of reach, and not worth a second attempt.
        const bool hasOtherHost = CanSwitchToChinaHost();
        // Address and reply are kept in the request and not in locals, so that `Report` has them
        // after a failure.
        request->Address = Endpoint(market);
        try {
            request->Reply = co_await HttpHelper::GetJsonStringAsync(
                request->Address, {.attempts = hasOtherHost ? 1 : 3, .constraint = request->Constraint});
            auto picture = ParseReply(request->Reply, request->OptimalSize, market);
            // The archive keeps a picture's files for eight days, after which only the cache has them.
            const bool isCached = request->Stored && request->Stored->FileName() == picture->FileName();
            // Age matters only to a request for the current picture, and not even there if that
            // picture is the stored one.
            if (request->IsForCurrent && picture->IsExpiredAndNotAvailable() && !isCached)
                throw FormatError(
                    Format("The archive's newest picture appeared on {0}, more than eight days ago, and is no longer "
                           "offered.",
                           picture->CreateDate().toString(Qt::ISODate)));
            co_return picture;
        } catch (const DownloadException&) {
            if (!hasOtherHost)
                throw;
            isOnChinaHost = true;
        }
    }
}

void BingPictureProvider::Report(const std::exception& error, const Request& request) const
{
    Properties properties{
        {"Direction", ToText(request.Direction)}, {"Force", ToText(request.IsForced)}, {"JSON", request.Reply}};
    if (dynamic_cast<const DownloadException*>(&error)) {
        Telemetry::TrackException(error, ExceptionCode::BPR002, properties);
        return;
    }
    properties.Set("RequestMarket", ChosenMarket());
    properties.Set(RequestUrlKey, request.Address.toString());
    properties.Set(LocaleKey, Device::CurrentLocaleName());
    properties.Set(UserLocaleKey, Device::UserLocaleName());
    properties.Set("NetworkConnectivityLevel", ToText(Device::Connectivity()));
    Telemetry::TrackException(error, ExceptionCode::BPR001, properties);
}

QCoro::Task<DailyPictureProvider::EndpointTest> BingPictureProvider::TestEndpointAsync()
{
    while (true) {
        EndpointTest test{.Address = Endpoint(ChosenMarket())};
        test.Status = co_await HttpHelper::TestEndpointAvailabilityAsync(test.Address);
        // When both hosts fail, the result is that of the last one, with its address. A switch
        // made here also holds for later fetches.
        if (test.IsSuccess() || !CanSwitchToChinaHost())
            co_return test;
        isOnChinaHost = true;
    }
}

bool BingPictureProvider::IsFromChosenRegion(const DailyPicture& picture) const
{
    // Throws `std::bad_cast` for a picture that is no `BingPicture`.
    return dynamic_cast<const BingPicture&>(picture).Market() == ChosenMarket();
}

bool BingPictureProvider::IsSameMotif(const DailyPicture& one, const DailyPicture& other) const
{
    // Unlike the main file's name, the preview's does not hold the format.
    return one.PreviewFileName() == other.PreviewFileName();
}

bool BingPictureProvider::IsStillOffered(const DailyPicture& picture) const
{
    // A picture that is exactly seven days old no longer counts as offered.
    return picture.CreateDate().addDays(OldestDay) > Clock::Now();
}

} // namespace Orvinel::SolvaneApp::Imaging
