#pragma once

#include "imaging/pictures/DailyPicture.h"
#include "platform/storage/Folder.h"

#include <nlohmann/json_fwd.hpp>

namespace Orvinel::SolvaneApp::Imaging {

/// A picture of the Windows Spotlight service, which has it in one landscape and one portrait version. Smaller formats
/// are made here.
class WinSpotlightPicture : public DailyPicture {
public:
    /// From an entry of the service's reply; it is valid from now on. Throws for one that is incomplete or malformed.
    WinSpotlightPicture(const nlohmann::json& entry, QSize optimalSize);
    explicit WinSpotlightPicture(const Platform::SettingRecord& data);

    Data::PictureType PictureType() const override { return Data::PictureType::WindowsSpotlight; }
    std::shared_ptr<Picture> Clone() const override;
    Platform::SettingRecord Save() const override;

    /// The identifiers of its versions, the one that fits the display first. Never empty.
    const QStringList& PictureIds() const { return m_pictureIds; }
    QUrl PictureUrl() const override { return m_defaultPictureUrl; }
    QString FileName() const override;

private:
    static QString GetPictureIdentifier(const QUrl& address);
    QString Extension() const;
    QString DerivedFileName(const QString& marker) const override;

    QCoro::Task<bool> FillCacheAsync(Platform::Folder folder, Data::CacheRefresh refresh) override;
    FailureCodes CacheFailureCodes() const override;
    QCoro::Task<QImage> LoadImageAsync(Core::NetworkConstraint constraint) override;

    /// Writes the download in the size of the format.
    QCoro::Task<bool> ReduceAsync(Platform::File source, Platform::File destination) const;

    QStringList m_pictureIds;
    QUrl m_defaultLandscapePictureUrl;
    /// What the service says of the landscape version.
    QSize m_nativePictureSize;
};

} // namespace Orvinel::SolvaneApp::Imaging
