#pragma once

#include "imaging/pictures/DailyPicture.h"
#include "imaging/providers/PictureProviderBase.h"
#include "platform/Enums.h"

namespace Orvinel::SolvaneApp::Imaging {

/// A source that a service feeds. It keeps one current picture, stored and cached, for as long as that is valid;
/// earlier ones are only looked at.
class DailyPictureProvider : public PictureProviderBase {
public:
    bool IsPreviousPictureAvailable() const override { return m_isPreviousPictureAvailable; }
    bool IsNextPictureAvailable() const override { return m_index > 0; }

    /// A failure of the service is reported and gives null. Offline, the current picture is the stored one, valid or
    /// not.
    QCoro::Task<std::shared_ptr<Data::Picture>> GetPictureAsync(Data::PictureProviderDirection direction, bool force,
                                                                Core::NetworkConstraint constraint) override;

    /// Fetches the pictures in use in a new optimal size, and applies them again.
    QCoro::Task<> UpdateLocalCacheAsync(QSize size);

    QCoro::Task<bool> CheckAvailabilityAsync() override;
    /// The "Endpoint" that the availability test asks, and its "Response".
    QCoro::Task<Properties> GetDiagnosticDataAsync();

protected:
    struct Request {
        Data::PictureProviderDirection Direction;
        bool IsForced;
        Core::NetworkConstraint Constraint;
        /// Whether its result becomes the source's current picture.
        bool IsForCurrent;
        QSize OptimalSize;
        std::shared_ptr<DailyPicture> Stored;
        /// The latest exchange with the service, for error reports.
        QUrl Address;
        QString Reply;
    };

    struct EndpointTest {
        QUrl Address;
        std::optional<Platform::HttpStatusCode> Status;

        bool IsSuccess() const;
    };

    explicit DailyPictureProvider(QString lockName);

    /// Each under a key such as "1920x1080".
    static std::vector<Data::PictureFormat> FormatsOfSizes(std::initializer_list<QSize> sizes);

    /// The first code that the content locale begins with, else the first that the current locale begins with, else
    /// the first of all.
    static QString ChooseLocale(const QStringList& codes);

    /// Whether solvane.conf names the service's host.
    virtual bool IsSetUp() const = 0;
    virtual void UpdateCacheIndex(Data::PictureProviderDirection direction) = 0;
    /// The picture at `m_index`, or null.
    virtual QCoro::Task<std::shared_ptr<DailyPicture>> FetchAsync(Request* request) = 0;
    virtual void Report(const std::exception& error, const Request& request) const = 0;
    virtual QCoro::Task<EndpointTest> TestEndpointAsync() = 0;

    /// Whether the picture comes from where the settings now say.
    virtual bool IsFromChosenRegion(const DailyPicture&) const { return true; }
    /// Whether a notification of the one has announced the other too.
    virtual bool IsSameMotif(const DailyPicture& one, const DailyPicture& other) const = 0;
    /// Whether the service can still be expected to deliver the picture in another size.
    virtual bool IsStillOffered(const DailyPicture& picture) const = 0;
    /// Called when a fetched picture has become the current one.
    virtual QCoro::Task<> RememberAsync(std::shared_ptr<DailyPicture> picture);

    /// How many steps back from the current picture the caller stands.
    int m_index = 0;
    bool m_isPreviousPictureAvailable = true;

private:
    /// Null for a picture of another source.
    std::shared_ptr<DailyPicture> Own(const std::shared_ptr<Data::Picture>& picture) const;
    QCoro::Task<std::shared_ptr<DailyPicture>> KeepStoredAsync(Request request);
    /// Null when its files cannot be made; the stored picture then stays.
    QCoro::Task<std::shared_ptr<DailyPicture>> MakeCurrentAsync(std::shared_ptr<DailyPicture> picture,
                                                                std::shared_ptr<DailyPicture> stored);

    QString m_lockName;
};

} // namespace Orvinel::SolvaneApp::Imaging
