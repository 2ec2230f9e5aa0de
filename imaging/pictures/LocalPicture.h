#pragma once

#include "data/pictures/ILocalPicture.h"
#include "imaging/pictures/PictureBase.h"

namespace Orvinel::SolvaneApp::Imaging {

/// One of the user's own pictures, copied into the cache for one target. The copy is named after the picture's folder
/// and the target, so the next picture from that folder takes its place.
class LocalPicture : public PictureBase, public Data::ILocalPicture {
public:
    LocalPicture(const Platform::StorageFile& file, QSize displaySize, Data::PersonalizationTarget target);
    explicit LocalPicture(const Platform::CompositeValue& data);

    Data::PictureType PictureType() const override { return Data::PictureType::Local; }
    std::shared_ptr<IPicture> Clone() const override;
    Platform::CompositeValue Save() const override;

    QString FileName() const override { return m_fileName; }
    QUrl PictureUri() const override { return CacheUri(m_fileName); }

    std::optional<Data::PictureFormat> Format() const override { return {}; }
    QString NotificationPreviewFileName() const override { return {}; }

    QCoro::Task<std::optional<Platform::StorageFile>> InitializeLocalCacheAsync(Core::AlbumFile file) override;
    /// Works on the copy alone.
    QCoro::Task<std::optional<Platform::StorageFile>> InitializeLocalCacheAsync(Data::CacheRefresh refresh) override;
    QCoro::Task<QImage> GetImageAsync(Core::NetworkConstraint constraint) override;

private:
    QString DerivedFileName(const QString& marker) const override { return WithMarker(m_fileName, marker); }
    QCoro::Task<> InitializeMetadataAsync(Platform::StorageFile file);

    QString m_fileName;
};

} // namespace Orvinel::SolvaneApp::Imaging
