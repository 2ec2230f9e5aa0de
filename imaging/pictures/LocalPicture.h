#pragma once

#include "core/storage/WindowsFile.h"
#include "imaging/pictures/PictureBase.h"

namespace Orvinel::SolvaneApp::Imaging {

/// One of the user's own pictures, copied into the cache for one target. The copy is named after the picture's folder
/// and the target, so the next picture from that folder takes its place.
class LocalPicture : public PictureBase {
public:
    LocalPicture(const Platform::StorageFile& file, QSize displaySize, Data::PersonalizationTarget target);
    explicit LocalPicture(const Platform::CompositeValue& data);

    Data::PictureType PictureType() const override { return Data::PictureType::Local; }
    std::shared_ptr<IPicture> Clone() const override;
    Platform::CompositeValue Save() const override;

    QString FileName() const override { return m_fileName; }
    QUrl PictureUri() const override { return CacheUri(m_fileName); }

    std::optional<Data::PictureFormat> Format() const override { return {}; }
    QString ToastPreviewFileName() const override { return {}; }
    QString TileWidePreviewFileName() const override { return {}; }
    QString TileSquarePreviewFileName() const override { return {}; }

    /// Copies the user's file into the cache, reads its caption and renders it. Throws for a file that cannot be read
    /// or is no whole picture; the cache then is as it was.
    QCoro::Task<std::optional<Platform::StorageFile>> InitializeLocalCacheAsync(Core::WindowsFile file);
    /// Works on the copy alone.
    QCoro::Task<std::optional<Platform::StorageFile>> InitializeLocalCacheAsync(Data::CacheRefresh refresh) override;
    QCoro::Task<QImage> GetWriteableBitmapAsync(Core::NetworkConstraint constraint) override;

private:
    QString DerivedFileName(const QString& marker) const override { return WithMarker(m_fileName, marker); }
    QCoro::Task<> InitializeMetadataAsync(Platform::StorageFile file);

    QString m_fileName;
};

} // namespace Orvinel::SolvaneApp::Imaging
