#pragma once

#include "imaging/providers/DailyPictureProvider.h"

namespace Orvinel::SolvaneApp::Data {
class WinSpotlightUsedPictures;
}

namespace Orvinel::SolvaneApp::Imaging {

class WinSpotlightPicture;

/// The Windows Spotlight service, which deals out pictures at random. The current picture is one that was not used
/// before; the earlier ones are whatever else it offers, dated back.
class WinSpotlightPictureProvider : public DailyPictureProvider {
public:
    WinSpotlightPictureProvider();

    static FormatTable Formats();
    static QSize GetOptimalSize(QSize displaySize);
    /// The pictures of the service's reply, in its order. Throws for a reply or an entry that is malformed.
    static std::vector<std::shared_ptr<WinSpotlightPicture>> ParseReply(const QString& text, QSize optimalSize);
    /// The locale of the requests, as in "EN-GB".
    static QString RegionalLocaleName();

    Data::PictureType PictureType() const override { return Data::PictureType::WindowsSpotlight; }

private:
    bool IsSetUp() const override;
    void UpdateCacheIndex(Data::PictureProviderDirection direction) override;
    QCoro::Task<std::shared_ptr<DailyPicture>> FetchAsync(Request* request) override;
    void Report(const std::exception& error, const Request& request) const override;
    QCoro::Task<EndpointTest> TestEndpointAsync() override;

    bool IsSameMotif(const DailyPicture& one, const DailyPicture& other) const override;
    bool IsStillOffered(const DailyPicture& picture) const override;
    QCoro::Task<> RememberAsync(std::shared_ptr<DailyPicture> picture) override;

    /// Asks until the service has offered something new, or long enough.
    /// Gives how many pictures the replies held, new or not.
    QCoro::Task<int> ExtendHistoryAsync(Request* request);
    /// Unless the history has the picture already.
    bool AddToHistory(const std::shared_ptr<WinSpotlightPicture>& picture, const Request& request);

    std::shared_ptr<Data::WinSpotlightUsedPictures> m_usedPictures;
    /// In the order of arrival. The indexes 0 and 1 both stand for the first.
    std::vector<std::shared_ptr<WinSpotlightPicture>> m_history;
};

} // namespace Orvinel::SolvaneApp::Imaging
