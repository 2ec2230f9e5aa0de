#pragma once

#include "imaging/providers/DailyPictureProvider.h"

namespace Orvinel::SolvaneApp::Imaging {

class BingPicture;

/// The Bing image archive: one picture a day for each market, eight days back.
class BingPictureProvider : public DailyPictureProvider {
public:
    BingPictureProvider();

    static FormatTable Formats();
    static QSize GetOptimalSize(QSize displaySize);
    /// The next lower format of the same orientation. The quality "best_nowatermark" passes over watermarked ones.
    static std::optional<Data::PictureFormat> GetPreviousFormat(QSize size);
    static bool HasWatermark(const Data::PictureFormat& format);

    /// The region's market, as in "en-US".
    static QString RegionalLocaleName(Data::BingRegionalSource source);
    /// The reverse; EN for a market that no region has.
    static Data::BingRegionalSource GetRegionalSource(const QString& market);

    /// The newest picture of the archive's reply to a request for that market. Throws for a reply that is malformed or
    /// holds no picture.
    static std::shared_ptr<BingPicture> ParseReply(const QString& text, QSize optimalSize, const QString& market);

    /// The global host, until that has failed on a device in China.
    static QString Host();

    Data::PictureType PictureType() const override { return Data::PictureType::Bing; }

private:
    bool IsSetUp() const override;
    void UpdateCacheIndex(Data::PictureProviderDirection direction) override;
    QCoro::Task<std::shared_ptr<DailyPicture>> FetchAsync(Request* request) override;
    void Report(const std::exception& error, const Request& request) const override;
    QCoro::Task<EndpointTest> TestEndpointAsync() override;

    bool IsFromChosenRegion(const DailyPicture& picture) const override;
    bool IsSameMotif(const DailyPicture& one, const DailyPicture& other) const override;
    bool IsStillOffered(const DailyPicture& picture) const override;

    QUrl Endpoint(const QString& market) const;
};

} // namespace Orvinel::SolvaneApp::Imaging
