#pragma once

#include "imaging/pictures/PictureBase.h"
#include "platform/storage/Folder.h"

#include <span>
#include <variant>
#include <vector>

namespace Orvinel::SolvaneApp::Imaging {

/// A picture that a service delivers: it has an address, a download format and a small version for notifications.
class DailyPicture : public PictureBase {
public:
    Platform::SettingRecord Save() const override;

    std::optional<Data::PictureFormat> Format() const override { return m_format; }
    /// Also chooses the format of that size.
    void SetOptimalPictureSize(QSize size) override;

    QString NotificationPreviewFileName() const override { return DerivedFileName("toast"); }

    QCoro::Task<std::optional<Platform::File>> InitializeLocalCacheAsync(Data::CacheRefresh refresh) override;
    QCoro::Task<QImage> GetImageAsync(Core::NetworkConstraint constraint) override;

protected:
    /// Under which code a piece of work reports a failed download, and under which any other failure.
    struct FailureCodes {
        Core::ExceptionCode Download;
        Core::ExceptionCode Other;
        /// Whether a failure other than the download's names the picture's file, which it was making.
        bool NamesFile = false;
    };

    struct Thumbnail {
        QString Name;
        QSize Size;
    };

    DailyPicture(std::span<const Data::PictureFormat> formats, QSize optimalSize);
    DailyPicture(std::span<const Data::PictureFormat> formats, const Platform::SettingRecord& data);

    /// For a text from the service that goes into file names and stored lists. Throws `FormatError` unless it is
    /// one plain name, not hidden and without ";".
    static QString CheckedIdentifier(QString identifier);

    /// Does the work of `InitializeLocalCacheAsync`, and tells whether the files are there now.
    virtual QCoro::Task<bool> FillCacheAsync(Platform::Folder folder, Data::CacheRefresh refresh) = 0;
    virtual FailureCodes CacheFailureCodes() const = 0;
    /// The pixels straight from the service, leaving the cache alone.
    virtual QCoro::Task<QImage> LoadImageAsync(Core::NetworkConstraint constraint) = 0;

    /// Whether the cache keeps the picture file, whole. A forced refresh asks, since a whole copy would only come
    /// again.
    QCoro::Task<bool> IsKeptWholeAsync() const;

    /// The notification's small version, when the settings ask for one and it is missing. It does not depend on the
    /// fit, the display or the overlay, so a forced refresh leaves it.
    std::vector<Thumbnail> WantedNotificationPreview() const;
    /// Makes them from a file, or from a download that is not kept. Never fails.
    QCoro::Task<> MakeThumbnailsAsync(Platform::Folder folder, std::vector<Thumbnail> thumbnails,
                                      std::variant<Platform::File, QUrl> source, FailureCodes codes) const;

    /// Says why a file that was just put in the cache is not there: a run that cleaned the cache meanwhile found it in
    /// use by no stored picture.
    void ReportRemovedMeanwhile() const;

    /// The address as the service gave it.
    QUrl m_defaultPictureUrl;
    Data::PictureFormat m_format;

private:
    std::vector<Thumbnail> ToBeMade(std::vector<Thumbnail> thumbnails) const;
    void Report(const std::exception& error, FailureCodes codes) const;

    std::span<const Data::PictureFormat> m_formats;
};

} // namespace Orvinel::SolvaneApp::Imaging
