#pragma once

#include "platform/storage/File.h"
#include "tests/support/Landscape.h"
#include "tests/support/TestServer.h"

#include <QDateTime>

#include <map>
#include <optional>

namespace Orvinel::SolvaneApp::Testing {

enum class ServiceFault {
    None,
    // In the reply that describes the pictures:
    ServerError,
    NotJson,
    NoPictures,
    /// The picture's identifier climbs out of the cache folder.
    HostileName,
    // In the picture files:
    PictureMissing,
    PictureEmpty,
    /// Half a JPEG, delivered as if it were whole.
    PictureTruncated,
    PictureGarbage,
    /// The connection ends halfway.
    PictureCut,
    /// Answered with 503, as by a server that is down for a while.
    PictureUnavailable,
    /// Bing has none larger than 1366 x 768, and answers 404 for them.
    LargePicturesMissing,
    /// Bing's archive names its files on a port of this machine where nothing listens.
    PictureRefused,
    /// The picture's server takes the request and never answers.
    PictureSilent,
};

/// The Bing archive and the Spotlight service on a local server, named as both in solvane.conf.
///
/// Bing follows `Platform::Clock`: a new landscape every day at 07:00 UTC, in whatever size is asked for. Spotlight
/// deals out its own landscapes in turn, one a request, each valid for a day.
class PictureServices {
public:
    static constexpr char BingArchivePath[] = "/HPImageArchive.aspx";
    static constexpr char BingPicturePath[] = "/th";
    static constexpr char SpotlightPath[] = "/v3/Delivery/Placement";
    static constexpr char SpotlightPicturePath[] = "/spotlight/pictures/";

    static constexpr int SpotlightCount = 6;

    PictureServices();

    /// For counting requests, and for routes of a test's own.
    TestServer& Server() { return m_server; }

    void SetFault(ServiceFault fault) { m_fault = fault; }
    /// Without UHD the archive answers that request with a picture of 1920 x 1080, as the real one does.
    void SetHasUhd(bool hasUhd) { m_hasUhd = hasUhd; }

    /// When Bing's picture of that many days ago appeared, and what it shows.
    static QDateTime BingStart(int daysAgo = 0);
    static const Landscape& BingLandscape(int daysAgo = 0);
    /// What Spotlight offers in its reply of that number, counted from 0.
    static const Landscape& SpotlightLandscape(int reply = 0);

    /// The name of the landscape in the file; empty when there is no file, or none in it.
    static QString Shown(const std::optional<Platform::File>& file);

private:
    TestResponse AnswerBingArchive(const TestRequest& request) const;
    TestResponse AnswerBingPicture(const TestRequest& request);
    TestResponse AnswerSpotlight();
    TestResponse AnswerSpotlightPicture(const TestRequest& request);

    TestResponse Reply(const QByteArray& json) const;
    TestResponse Picture(const QString& name, QSize size);

    TestServer m_server;
    ServiceFault m_fault = ServiceFault::None;
    bool m_hasUhd = true;
    int m_spotlightReplies = 0;
    std::map<QString, QByteArray> m_encoded;
};

} // namespace Orvinel::SolvaneApp::Testing
