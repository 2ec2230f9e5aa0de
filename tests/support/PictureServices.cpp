/*
 * Plays both picture services on one test server, to which the constructor points the configured
 * hosts. A description reply names a landscape inside the picture's address; the request for that
 * address is parsed back into a name and a size, and Picture draws and encodes it. The fault is
 * read anew for each request, so a test can change it between the description and the picture.
 * Shown closes the circle by recognizing the landscape in a stored file.
 */
#include "tests/support/PictureServices.h"

#include "platform/base/Text.h"
#include "platform/system/Clock.h"
#include "tests/support/TemporaryHome.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>

namespace Orvinel::SolvaneApp::Testing {
namespace {

/// As many as the archive keeps, so that no two days in it look alike. Spotlight has the landscapes after these.
constexpr int BingCount = 8;
constexpr int BingHour = 7;
constexpr QSize FullHd(1920, 1080);
constexpr char Credit[] = "© Solvane";

QByteArray ToJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString LinkOf(const Landscape& landscape)
{
    return "https://example.org/landscapes/" + landscape.Name;
}

/// A port that was free a moment ago, and so refuses connections.
QString ClosedHost()
{
    // Stops listening when it is destroyed on return, after its port has been put into the text.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return Format("127.0.0.1:{0}", server.serverPort());
}

} // namespace

PictureServices::PictureServices()
{
    Configure("BingHost", m_server.Host());
    Configure("BingChinaHost", m_server.Host());
    Configure("SpotlightHost", m_server.Host());

    m_server.Route(BingArchivePath, [this](const TestRequest& request) { return AnswerBingArchive(request); });
    m_server.Route(BingPicturePath, [this](const TestRequest& request) { return AnswerBingPicture(request); });
    m_server.Route(SpotlightPath, [this](const TestRequest&) { return AnswerSpotlight(); });
    m_server.Route(SpotlightPicturePath,
                   [this](const TestRequest& request) { return AnswerSpotlightPicture(request); });
}

QDateTime PictureServices::BingStart(int daysAgo)
{
    // Taking 7 hours off makes the date change at 07:00 UTC. At 06:30 on 10 March this gives 9
    // March, whose picture is still the current one.
    const QDate today = Platform::Clock::Now().toUTC().addSecs(qint64{-3600} * BingHour).date();
    return {today.addDays(-daysAgo), QTime(BingHour, 0), Qt::UTC};
}

const Landscape& PictureServices::BingLandscape(int daysAgo)
{
    // Consecutive days take consecutive rows, so any 8 days in a row show 8 different landscapes.
    return Landscape::All()[BingStart(daysAgo).date().toJulianDay() % BingCount];
}

const Landscape& PictureServices::SpotlightLandscape(int reply)
{
    return Landscape::All()[BingCount + reply % SpotlightCount];
}

QString PictureServices::Shown(const std::optional<Platform::File>& file)
{
    if (!file)
        return {};
    QImageReader reader(file->Path());
    // Goes by the bytes instead of the file's extension. A file that cannot be decoded yields a
    // null image, for which Recognize returns an empty name.
    reader.setDecideFormatFromContent(true);
    return Landscape::Recognize(reader.read());
}

TestResponse PictureServices::AnswerBingArchive(const TestRequest& request) const
{
    // An idx that is not a number counts as 0, today, and one beyond the archive gives its oldest
    // day. Each reply describes one picture at most.
    const int daysAgo = std::clamp(request.Query("idx").toInt(), 0, BingCount - 1);
    const Landscape& landscape = BingLandscape(daysAgo);
    const QDateTime start = BingStart(daysAgo);
    const QString market = request.Query("mkt");
    const QString id = Format("{0}{1}_{2}{3}", QString(m_fault == ServiceFault::HostileName ? "../" : ""),
                              landscape.Name, market.toUpper(), start.toString("yyyyMMdd"));

    QJsonArray images;
    if (m_fault != ServiceFault::NoPictures) {
        // Normally empty, which leaves the address relative to the host that was asked.
        const QString host = m_fault == ServiceFault::PictureRefused ? "https://" + ClosedHost() : QString();
        images << QJsonObject{
            {"url", Format("{0}/th?id=OHR.{1}_1920x1080.jpg&rf=Fallback_1920x1080.jpg&pid=hp", host, id)},
            {"title", landscape.Title},
            {"copyright", Format("{0} ({1})", landscape.Caption, Credit)},
            {"copyrightlink", LinkOf(landscape)},
            {"fullstartdate", start.toString("yyyyMMddHHmm")},
            {"enddate", start.addDays(1).toString("yyyyMMdd")}};
    }
    return Reply(ToJson({{"market", QJsonObject{{"mkt", market}}}, {"images", images}}));
}

TestResponse PictureServices::AnswerBingPicture(const TestRequest& request)
{
    // Takes "Dawn", 1920 and 1080 out of "OHR.Dawn_EN-US20260310_1920x1080.jpg". With UHD in place
    // of the size, groups 2 and 3 stay empty. An identifier that does not match gives an empty
    // name, which Picture answers with 404.
    static const QRegularExpression Id(R"(^OHR\.([A-Za-z]+)_.*_(?:(\d{1,4})x(\d{1,4})|UHD)\.jpg$)");
    const QRegularExpressionMatch match = Id.match(request.Query("id"));
    const QSize uhd = m_hasUhd ? QSize(3840, 2160) : FullHd;
    return Picture(match.captured(1),
                   match.hasCaptured(2) ? QSize(match.captured(2).toInt(), match.captured(3).toInt()) : uhd);
}

TestResponse PictureServices::AnswerSpotlight()
{
    // Counts every request, even one that a fault then spoils, so the next reply moves on to the
    // next landscape.
    const Landscape& landscape = SpotlightLandscape(m_spotlightReplies++);
    const auto version = [&](const QString& shape, QSize size) {
        // The shape in the name, as in "Aurora-tall", is how AnswerSpotlightPicture later knows
        // the size. "a;b" names no landscape, so a request for it gets 404.
        const QString id = m_fault == ServiceFault::HostileName ? "a;b" : landscape.Name + '-' + shape;
        return QJsonObject{{"u", m_server.Url(SpotlightPicturePath + id + "?ver=1").toString()},
                           {"w", ToText(size.width())},
                           {"h", ToText(size.height())}};
    };
    const QJsonObject ad{{"image_fullscreen_001_landscape", version("wide", FullHd)},
                         {"image_fullscreen_001_portrait", version("tall", FullHd.transposed())},
                         {"title_text", QJsonObject{{"tx", landscape.Caption}}},
                         {"copyright_text", QJsonObject{{"tx", Credit}}},
                         {"title_destination_url", QJsonObject{{"u", "microsoft-edge:" + LinkOf(landscape)}}}};
    // Each item is a JSON document stored as a string within the outer one, so a client has to
    // parse twice.
    const QByteArray item = ToJson({{"ad", ad}, {"prm", QJsonObject{{"rotationPeriod", 24 * 3600}}}});

    QJsonArray items;
    if (m_fault != ServiceFault::NoPictures)
        items << QJsonObject{{"item", QString::fromUtf8(item)}};
    return Reply(ToJson({{"batchrsp", QJsonObject{{"items", items}}}}));
}

TestResponse PictureServices::AnswerSpotlightPicture(const TestRequest& request)
{
    // The file name leaves out the query, so "?ver=1" does not get in the way of the "-tall"
    // check.
    const QString id = request.Address.fileName();
    return Picture(id.section('-', 0, 0), id.endsWith("-tall") ? FullHd.transposed() : FullHd);
}

TestResponse PictureServices::Reply(const QByteArray& json) const
{
    if (m_fault == ServiceFault::ServerError)
        return {.Status = 500};
    // Half of a valid document is cut off in the middle, so it no longer parses.
    return TestResponse::Json(m_fault == ServiceFault::NotJson ? json.first(json.size() / 2) : json);
}

TestResponse PictureServices::Picture(const QString& name, QSize size)
{
    const auto landscapes = Landscape::All();
    const auto landscape = std::ranges::find(landscapes, name, &Landscape::Name);
    // Compares areas: 1366 x 768 itself still passes, while 1920 x 1080 does not. Spotlight's
    // pictures have that area in both shapes, so this fault hits them as well.
    const bool isTooLarge = m_fault == ServiceFault::LargePicturesMissing && size.width() * size.height() > 1366 * 768;
    if (landscape == landscapes.end() || m_fault == ServiceFault::PictureMissing || isTooLarge)
        return {.Status = 404};
    if (m_fault == ServiceFault::PictureUnavailable)
        return {.Status = 503};
    if (m_fault == ServiceFault::PictureSilent)
        return {.Sent = Delivery::Held};

    // Refers to the map's own entry, so the buffer below fills the cache directly. Drawing and
    // encoding happen once for each name and size.
    QByteArray& jpeg = m_encoded[Format("{0} {1} {2}", name, size.width(), size.height())];
    if (jpeg.isEmpty()) {
        QBuffer buffer(&jpeg);
        landscape->Draw(size).save(&buffer, "jpeg", 92);
    }

    // The faults from here on need the encoded picture; those that do without it have returned
    // before the drawing.
    TestResponse response = TestResponse::Jpeg(jpeg);
    if (m_fault == ServiceFault::PictureEmpty)
        response.Body.clear();
    else if (m_fault == ServiceFault::PictureTruncated)
        response.Body.truncate(jpeg.size() / 2);
    else if (m_fault == ServiceFault::PictureGarbage)
        response.Body = "<html>Please sign in to use this network.</html>";
    else if (m_fault == ServiceFault::PictureCut)
        response.Sent = Delivery::Cut;
    return response;
}

} // namespace Orvinel::SolvaneApp::Testing
