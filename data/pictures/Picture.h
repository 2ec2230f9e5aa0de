#pragma once

#include "core/Enums.h"
#include "data/Enums.h"
#include "data/pictures/PictureFormat.h"
#include "platform/settings/SettingValue.h"
#include "platform/storage/File.h"

#include <QCoroTask>
#include <QImage>

#include <memory>
#include <optional>

namespace Orvinel::SolvaneApp::Data {

class PictureProvider;

/// Why a picture's cached files are brought up to date. With no flag set, only the missing ones are made.
struct CacheRefresh {
    /// Makes every file again from the picture file. A daily picture's file is downloaded again only when it is not
    /// whole, since the service would send the same picture.
    bool force = false;
    /// The display's size has changed: new previews are announced as forced.
    bool throwByDisplaySizeChange = false;
    /// The overlay or the fit has changed: the fitted files and the previews are made again, and announced.
    bool throwByOverlayChange = false;
    /// With `force`: a daily picture's file is of an earlier version's making, and is downloaded again all the same.
    bool refetch = false;
};

/// A picture of any source. It is a record: the settings rebuild it on every read, and whoever changes it stores it
/// back. A text or an address that it does not have is empty.
class Picture {
public:
    virtual ~Picture() = default;

    virtual Data::PictureType PictureType() const = 0;
    /// A new provider of the picture's source.
    virtual std::shared_ptr<PictureProvider> Provider() const = 0;
    virtual std::shared_ptr<Picture> Clone() const = 0;
    /// The stored form, which `PictureFactory` reads.
    virtual Platform::SettingRecord Save() const = 0;

    virtual QDateTime CreateDate() const = 0;
    virtual QDateTime ExpireDate() const = 0;
    virtual bool IsExpired() const = 0;
    virtual void OverrideStartDate(const QDateTime& date) = 0;

    virtual QString Description() const = 0;
    virtual QUrl DescriptionLink() const = 0;
    /// The title and the description as one text.
    virtual QString FormattedDescription() const = 0;
    virtual QString SharingTitle() const = 0;
    virtual QString NotificationTitleIdentifierName() const = 0;
    virtual QString AltIdentifierName() const = 0;

    virtual std::optional<PictureFormat> Format() const = 0;
    /// As in "1920 x 1080".
    virtual QString Resolution() const = 0;
    /// As in "1080p".
    virtual QString FormattedResolution() const = 0;

    /// Whether a notification has announced the picture.
    virtual bool HasNotificationHint() const = 0;
    virtual void SetHasNotificationHint(bool value) = 0;

    /// The name of the folder, in the local folder, that holds the files named below.
    virtual QString RootDirectoryPath() const = 0;
    virtual QString FileName() const = 0;
    virtual QString BackgroundFileName() const = 0;
    virtual QString LockScreenFileName() const = 0;
    virtual QString PreviewFileName() const = 0;
    virtual QString PreviewBackgroundFileName() const = 0;
    virtual QString PreviewLockScreenFileName() const = 0;
    virtual QString NotificationPreviewFileName() const = 0;

    virtual QUrl PictureUrl() const = 0;
    virtual QUrl PreviewUrl() const = 0;
    virtual QUrl BackgroundPreviewUrl() const = 0;
    virtual QUrl LockScreenPreviewUrl() const = 0;
    virtual QUrl NotificationPreviewUrl() const = 0;

    /// The picture as fitted to that target, or none while it is not in the cache.
    virtual QCoro::Task<std::optional<Platform::File>> GetBackgroundFileAsync() = 0;
    virtual QCoro::Task<std::optional<Platform::File>> GetLockScreenFileAsync() = 0;
    /// The pixels, from the cache or else from the network.
    virtual QCoro::Task<QImage> GetImageAsync(Core::NetworkConstraint constraint) = 0;

    virtual QCoro::Task<> UpdateCacheIfNeededAsync(CacheRefresh refresh = {}) = 0;
    /// Starts making the missing files, and does not wait.
    virtual void UpdateCacheIfNeeded() = 0;

    /// Where the picture's copy outside the cache lies.
    virtual QUrl LocalFilePath() const = 0;
    virtual void SetLocalFilePath(const QUrl& path) = 0;
    virtual QString LocalFileName() const = 0;
    /// Looks for such a copy, and sets `LocalFilePath` when there is one.
    virtual QCoro::Task<bool> FindLocalFileCopyAsync() = 0;
    /// Forgets the copy, also in the stored pictures.
    virtual void ClearExportInSettings() = 0;
    /// Saves a copy as that file, or else into the source's auto-save folder.
    virtual QCoro::Task<bool> ExportAsync(std::optional<Platform::File> file = {}) = 0;
};

} // namespace Orvinel::SolvaneApp::Data
