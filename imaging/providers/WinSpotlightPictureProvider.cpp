/*
 * Asks a randomly chosen placement of the Spotlight service for pictures and collects them in
 * m_history, from which FetchAsync serves the current and the earlier ones by m_index.
 * UpdateCacheIndex moves that index, and FetchAsync calls ExtendHistoryAsync when the history is
 * empty or the index is just past its end. For a current picture, those already in m_usedPictures
 * are passed over; for an earlier one, AddToHistory makes up dates that count back from the stored
 * picture. RememberAsync adds to the used pictures and needs the object that ExtendHistoryAsync
 * creates.
 */
#include "imaging/providers/WinSpotlightPictureProvider.h"

#include "core/Extensions.h"
#include "core/http/HttpHelper.h"
#include "core/telemetry/Telemetry.h"
#include "data/pictures/WinSpotlightUsedPictures.h"
#include "imaging/pictures/ReplyJson.h"
#include "imaging/pictures/WinSpotlightPicture.h"
#include "platform/base/Text.h"
#include "platform/system/Clock.h"
#include "platform/system/Configuration.h"

#include <QRandomGenerator>

namespace Orvinel::SolvaneApp::Imaging {

using namespace Core;
using namespace Platform;
using Data::PictureProviderDirection;

namespace {

// Bounds the index of earlier pictures, and in IsStillOffered also the number of validity periods
// for which a picture counts as offered.
constexpr int LongestHistory = 1000;
constexpr int AttemptsPerRound = 20;
constexpr std::array Placements{209562, 209567, 279978, 338387, 338380};

/// What the service says when it has nothing for a locale, and the locale that it always serves.
constexpr char UnservedLocale[] = R"(code":2040,"msg":"Demand source returns error)";
constexpr char FallbackLocale[] = "en-US";

QUrl RandomEndpoint(const QString& locale)
{
    const int placement = Placements[QRandomGenerator::global()->bounded(int{Placements.size()})];
    return QUrl(Format("https://{0}/v3/Delivery/Placement?pid={1}&cdm=1&fmt=json&rafb=0&lc={2}&pl={2}&ctry=neutral",
                       Configuration::Services().SpotlightHost, placement, locale));
}

/// In seconds. A picture ends one second before the next one begins.
double RotationOf(const DailyPicture& picture)
{
    // A picture from 00:00:00 to 23:59:59 spans 86399 seconds, and the added one makes that the
    // full day of 86400.
    return static_cast<double>(picture.CreateDate().secsTo(picture.ExpireDate()) + 1);
}

} // namespace

WinSpotlightPictureProvider::WinSpotlightPictureProvider()
    : DailyPictureProvider("img-winspotlight-provider")
{
}

std::vector<std::shared_ptr<WinSpotlightPicture>> WinSpotlightPictureProvider::ParseReply(const QString& text,
                                                                                          QSize optimalSize)
{
    const auto reply = ParseReplyText(text);
    std::vector<std::shared_ptr<WinSpotlightPicture>> pictures;
    for (const nlohmann::json* entry : ObjectsOf(MemberOf(reply, "batchrsp"), "items"))
        pictures.push_back(std::make_shared<WinSpotlightPicture>(*entry, optimalSize));
    return pictures;
}

PictureProviderBase::FormatTable WinSpotlightPictureProvider::Formats()
{
    // Static, because the returned span only points into the vector. The landscape format at the
    // end serves displays that no format covers: 2560x1440 gets 1920x1080.
    static const std::vector<Data::PictureFormat> Table = FormatsOfSizes({
        {135, 240},
        {180, 320},
        {225, 400},
        {240, 135},
        {270, 480},
        {320, 180},
        {360, 640},
        {400, 225},
        {450, 800},
        {480, 270},
        {576, 1024},
        {640, 360},
        {720, 1280},
        {800, 450},
        {1024, 576},
        {1080, 1920},
        {1280, 720},
        {1920, 1080},
    });
    return Table;
}

QSize WinSpotlightPictureProvider::GetOptimalSize(QSize displaySize)
{
    // The qualified name is needed, as this overload hides the one of the base class.
    return PictureProviderBase::GetOptimalSize(Formats(), displaySize);
}

QString WinSpotlightPictureProvider::RegionalLocaleName()
{
    return ChooseLocale({"EN-US", "EN-GB", "EN-AU", "JA-JP", "ZH-CN", "DE-DE", "FR-CA", "EN-CA", "FR-FR", "EN-IN",
                         "PT-BR", "ES-ES", "IT-IT", "RU-RU"});
}

bool WinSpotlightPictureProvider::IsSetUp() const
{
    return !Configuration::Services().SpotlightHost.isEmpty();
}

void WinSpotlightPictureProvider::UpdateCacheIndex(PictureProviderDirection direction)
{
    // The index counts backwards in time, so Next lowers it and stops at 0, while Current leaves
    // it as it is.
    if (direction != PictureProviderDirection::Current)
        m_index = std::max(0, m_index + (direction == PictureProviderDirection::Next ? -1 : 1));
    m_isPreviousPictureAvailable = m_index < LongestHistory;
}

QCoro::Task<std::shared_ptr<DailyPicture>> WinSpotlightPictureProvider::FetchAsync(Request* request)
{
    // Earlier pictures are dated back from the current one, so without that there are none.
    if (!request->IsForCurrent && !request->Stored)
        co_return {};

    // With three pictures in the history, index 4 asks for one more. An index further out does not
    // ask the service and ends below without a picture.
    const bool isOneBeyondHistory = !request->IsForCurrent && std::ssize(m_history) == m_index - 1;
    // Stays -1 when the service is not asked, so only a real count of 0 is told as empty replies.
    int offered = -1;
    if (request->Direction != PictureProviderDirection::Next && (m_history.empty() || isOneBeyondHistory))
        offered = co_await ExtendHistoryAsync(request);

    if (m_history.empty()) {
        // Not an error to report, but the run that asked for it fails, and must say why.
        if (request->IsForCurrent)
            PrintError(offered == 0 ? "The service's replies hold no picture at all."
                                    : "The service's replies hold no picture that has not been shown yet.");
        co_return {};
    }
    if (m_index > std::ssize(m_history)) {
        m_isPreviousPictureAvailable = false;
        co_return {};
    }
    // Index 0 and index 1 both read the first entry. At index 0 the entry is then removed, so that
    // the current picture does not come back as an earlier one; the pointer taken here keeps it
    // alive.
    const std::shared_ptr<DailyPicture> picture = m_history[std::max(m_index - 1, 0)];
    if (m_index == 0)
        m_history.erase(m_history.begin());
    co_return picture;
}

// Returns after the first reply that adds something to the history, else after 20 attempts, or 40
// when the used pictures were reset. Address and Reply of the request are overwritten each time,
// so Report shows the latest ones.
QCoro::Task<int> WinSpotlightPictureProvider::ExtendHistoryAsync(Request* request)
{
    if (!m_usedPictures)
        m_usedPictures = Data::WinSpotlightUsedPictures::Create();

    QString locale = RegionalLocaleName();
    int seen = 0;
    int used = 0;
    for (int attempt = 1, lastAttempt = AttemptsPerRound; attempt <= lastAttempt;) {
        request->Address = RandomEndpoint(locale);
        request->Reply = co_await HttpHelper::GetJsonStringAsync(request->Address, {.constraint = request->Constraint});
        // The change of locale does not count as an attempt. It cannot loop, since the condition
        // fails once the fallback is in use.
        if (locale != FallbackLocale && request->Reply.contains(UnservedLocale, Qt::CaseInsensitive)) {
            locale = FallbackLocale;
            continue;
        }

        bool hasFoundNew = false;
        for (const auto& picture : ParseReply(request->Reply, request->OptimalSize)) {
            ++seen;
            if (request->IsForCurrent && co_await m_usedPictures->IsPicturesAlreadyUsedAsync(picture->PictureIds()))
                ++used;
            else
                hasFoundNew |= AddToHistory(picture, *request);
        }
        if (hasFoundNew)
            co_return seen;

        // The user has had all that the service offers, so the pictures may come again.
        if (attempt == AttemptsPerRound && seen > 0 && seen == used) {
            co_await m_usedPictures->ResetAlreadyUsedPicturesAsync();
            lastAttempt += AttemptsPerRound;
        }
        ++attempt;
    }
    co_return seen;
}

bool WinSpotlightPictureProvider::AddToHistory(const std::shared_ptr<WinSpotlightPicture>& picture,
                                               const Request& request)
{
    if (std::ranges::find(m_history, picture->PictureUrl(), &WinSpotlightPicture::PictureUrl) != m_history.end())
        return false;

    if (!request.IsForCurrent) {
        // Falls back to the span of the first history entry when the stored picture's dates give
        // none, as with an end that lies before its start.
        double rotation = RotationOf(*request.Stored);
        if (rotation <= 0 && !m_history.empty())
            rotation = RotationOf(*m_history.front());
        // With a rotation of 86400 seconds and index 2, the picture starts two days before the
        // stored one and ends 86399 seconds after its own start, just before the next would begin.
        picture->OverrideStartDate(Extensions::SafeAddSeconds(request.Stored->CreateDate(), -m_index * rotation));
        picture->OverrideEndDate(Extensions::SafeAddSeconds(picture->CreateDate(), rotation - 1));
    }
    m_history.push_back(picture);
    return true;
}

QCoro::Task<> WinSpotlightPictureProvider::RememberAsync(std::shared_ptr<DailyPicture> picture)
{
    // Requires that ExtendHistoryAsync has run, as m_usedPictures is null until then. This is no
    // coroutine itself, so a picture of another class throws std::bad_cast right at the call.
    return m_usedPictures->AddUsedPicturesAsync(dynamic_cast<WinSpotlightPicture&>(*picture).PictureIds());
}

void WinSpotlightPictureProvider::Report(const std::exception& error, const Request& request) const
{
    const bool isDownload = dynamic_cast<const DownloadException*>(&error) != nullptr;
    Properties properties{{"Direction", ToText(request.Direction)}};
    if (!isDownload)
        properties.Set(RequestUrlKey, request.Address.toString());
    properties.Set("Force", ToText(request.IsForced));
    properties.Set("JSON", request.Reply);
    Telemetry::TrackException(error, isDownload ? ExceptionCode::SPR001 : ExceptionCode::SPR002, properties);
}

QCoro::Task<DailyPictureProvider::EndpointTest> WinSpotlightPictureProvider::TestEndpointAsync()
{
    // Each test draws one placement at random, so its result speaks for that placement only.
    EndpointTest test{.Address = RandomEndpoint(RegionalLocaleName())};
    test.Status = co_await HttpHelper::TestEndpointAvailabilityAsync(test.Address);
    co_return test;
}

bool WinSpotlightPictureProvider::IsSameMotif(const DailyPicture& one, const DailyPicture& other) const
{
    return one.FileName() == other.FileName();
}

bool WinSpotlightPictureProvider::IsStillOffered(const DailyPicture& picture) const
{
    // The extra second of RotationOf is left out here: a picture of one day counts as offered for
    // 1000 times 86399 seconds, a little under 1000 days.
    const auto validity = static_cast<double>(picture.CreateDate().secsTo(picture.ExpireDate()));
    return Extensions::SafeAddSeconds(picture.CreateDate(), LongestHistory * validity) > Clock::Now();
}

} // namespace Orvinel::SolvaneApp::Imaging
