#pragma once

#include "data/pictures/Picture.h"
#include "platform/media/PictureMetadata.h"
#include "platform/storage/Folder.h"

namespace Orvinel::SolvaneApp::Imaging {

/// The source's cache folder, made if need be. A failure is reported and gives none.
std::optional<Platform::Folder> OpenCacheFolder(Data::PictureType type);

/// What all pictures share: the record, its files in the cache and its copy outside. A picture lives in a
/// `std::shared_ptr`, which its coroutines hold while they wait. The addresses of cached files are "file" addresses.
class PictureBase : public virtual Data::Picture, public std::enable_shared_from_this<PictureBase> {
public:
    std::shared_ptr<Data::PictureProvider> Provider() const override;
    Platform::SettingRecord Save() const override;

    QDateTime CreateDate() const override { return m_createDate; }
    QDateTime ExpireDate() const override { return m_expireDate; }
    bool IsExpired() const override;
    void OverrideStartDate(const QDateTime& date) override { m_createDate = date; }
    void OverrideEndDate(const QDateTime& date) { m_expireDate = date; }

    QString Description() const override { return m_description; }
    QUrl DescriptionLink() const override { return m_descriptionLink; }
    QString FormattedDescription() const override;
    QString SharingTitle() const override;
    QString NotificationTitleIdentifierName() const override;
    QString AltIdentifierName() const override;

    /// The size that the display called for when the picture was fetched.
    QSize OptimalPictureSize() const { return m_optimalPictureSize; }
    virtual void SetOptimalPictureSize(QSize size) { m_optimalPictureSize = size; }
    QString Resolution() const override;
    QString FormattedResolution() const override;

    bool HasNotificationHint() const override { return m_hasNotificationHint; }
    void SetHasNotificationHint(bool value) override { m_hasNotificationHint = value; }

    QString RootDirectoryPath() const override;
    QString BackgroundFileName() const override;
    QString LockScreenFileName() const override;
    QString PreviewFileName() const override { return DerivedFileName("preview"); }
    QString PreviewBackgroundFileName() const override;
    QString PreviewLockScreenFileName() const override;

    QUrl PreviewUrl() const override { return CacheUrl(PreviewFileName()); }
    QUrl BackgroundPreviewUrl() const override { return CacheUrl(PreviewBackgroundFileName()); }
    QUrl LockScreenPreviewUrl() const override { return CacheUrl(PreviewLockScreenFileName()); }
    QUrl NotificationPreviewUrl() const override { return CacheUrl(NotificationPreviewFileName()); }

    QCoro::Task<std::optional<Platform::File>> GetBackgroundFileAsync() override;
    QCoro::Task<std::optional<Platform::File>> GetLockScreenFileAsync() override;

    /// Brings the cache up to date and gives the picture's main file; none after a failure, which is reported.
    virtual QCoro::Task<std::optional<Platform::File>> InitializeLocalCacheAsync(Data::CacheRefresh refresh) = 0;
    QCoro::Task<> UpdateCacheIfNeededAsync(Data::CacheRefresh refresh = {}) override;
    void UpdateCacheIfNeeded() override;

    QUrl LocalFilePath() const override { return m_localFilePath; }
    void SetLocalFilePath(const QUrl& path) override { m_localFilePath = path; }
    QString LocalFileName() const override { return m_localFilePath.fileName(); }
    QCoro::Task<bool> FindLocalFileCopyAsync() override;
    void ClearExportInSettings() override;
    QCoro::Task<bool> ExportAsync(std::optional<Platform::File> file = {}) override;

protected:
    PictureBase() = default;
    explicit PictureBase(const Platform::SettingRecord& data);

    /// Throws `FormatError` unless the text is an absolute address.
    static QUrl AbsoluteUrl(const QString& text);
    /// The address when it is one of the web, else none. A description link is only ever opened in a browser, shared
    /// or saved with a picture, and the picture does without it.
    static QUrl WebLink(const QString& text);
    /// "name.jpg" becomes "name.marker.jpg".
    static QString WithMarker(const QString& name, const QString& marker);

    /// The name of a file that is made from the main one, such as the "preview".
    virtual QString DerivedFileName(const QString& marker) const = 0;
    /// Empty for an empty name.
    QUrl CacheUrl(const QString& name) const;
    /// None while the file is missing or empty.
    std::optional<Platform::File> CachedFile(const QString& name) const;

    /// Makes the fitted files for the targets that show this picture and then, if that succeeded, the previews.
    QCoro::Task<bool> RenderAsync(Platform::Folder folder, Platform::File source, Data::CacheRefresh refresh);

    /// The pixels of the main file. A failure is reported and gives a null image; a file at fault is deleted.
    QCoro::Task<QImage> ReadBitmapAsync(Platform::File file) const;

    Platform::PictureMetadata GetExifMetadata() const;
    /// Fills the draft with the picture at `PictureUrl` and its metadata, and makes sure that it is whole.
    /// Gives its size in pixels.
    QCoro::Task<QSize> DownloadAsync(Platform::File draft, int attempts) const;
    /// Whether the service may well lack the picture in its present format, so that asking twice is pointless.
    virtual bool IsFormatUncertain() const { return false; }

    /// Changes and stores every stored record of this picture's type that `change` answers true for.
    void UpdateStoredRecords(const std::function<bool(PictureBase&)>& change) const;

    QString m_title;
    QString m_description;
    QUrl m_descriptionLink;
    QDateTime m_createDate;
    QDateTime m_expireDate;

private:
    friend class PictureExport; // keeps where the copy outside the cache lies

    /// Empty unless the target shows this picture.
    QString FittedFileName(Data::PersonalizationTarget target, const QString& name) const;
    /// Tells whether a preview was written.
    QCoro::Task<bool> MakePreviewsAsync(Platform::Folder folder, Platform::File source, bool force,
                                        QStringList newFittedNames);

    QSize m_optimalPictureSize;
    bool m_hasNotificationHint = false;
    QUrl m_localFilePath;
    bool m_hasSearchedForCopy = false;
};

} // namespace Orvinel::SolvaneApp::Imaging
