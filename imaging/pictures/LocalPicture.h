#pragma once

#include "data/pictures/AlbumPicture.h"
#include "imaging/pictures/PictureBase.h"

namespace Orvinel::SolvaneApp::Imaging {

/// One of the user's own pictures, copied into the cache for one target. The copy is named after the picture's folder
/// and the target, so the next picture from that folder takes its place.
class LocalPicture : public PictureBase, public Data::AlbumPicture {
public:
    LocalPicture(const Platform::File& file, QSize displaySize, Data::PersonalizationTarget target);
    explicit LocalPicture(const Platform::SettingRecord& data);

    Data::PictureType PictureType() const override { return Data::PictureType::Local; }
    std::shared_ptr<Picture> Clone() const override;
    Platform::SettingRecord Save() const override;

    QString FileName() const override { return m_fileName; }
    QUrl PictureUrl() const override { return CacheUrl(m_fileName); }

    std::optional<Data::PictureFormat> Format() const override { return {}; }
    QString NotificationPreviewFileName() const override { return {}; }

    QCoro::Task<std::optional<Platform::File>> InitializeLocalCacheAsync(Core::AlbumFile file) override;
    /// Works on the copy alone.
    QCoro::Task<std::optional<Platform::File>> InitializeLocalCacheAsync(Data::CacheRefresh refresh) override;
    QCoro::Task<QImage> GetImageAsync(Core::NetworkConstraint constraint) override;

private:
    QString DerivedFileName(const QString& marker) const override { return WithMarker(m_fileName, marker); }
    QCoro::Task<> InitializeMetadataAsync(Platform::File file);

    QString m_fileName;
    /// Known when the picture was made from an album's file, and not when it was read back.
    std::optional<Data::PersonalizationTarget> m_target;
};

} // namespace Orvinel::SolvaneApp::Imaging
