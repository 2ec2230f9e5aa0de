#pragma once

#include "data/pictures/MarketPicture.h"
#include "imaging/pictures/DailyPicture.h"
#include "platform/storage/Folder.h"

#include <nlohmann/json_fwd.hpp>

namespace Orvinel::SolvaneApp::Imaging {

/// A picture of the Bing image archive. Its address holds a resolution part, which any format's key can replace.
class BingPicture : public DailyPicture, public Data::MarketPicture {
public:
    /// From an entry of the archive's reply. Throws for one that is incomplete or malformed.
    BingPicture(const nlohmann::json& entry, QSize optimalSize, QString market);
    explicit BingPicture(const Platform::SettingRecord& data);

    Data::PictureType PictureType() const override { return Data::PictureType::Bing; }
    std::shared_ptr<Picture> Clone() const override;
    Platform::SettingRecord Save() const override;

    /// The market that was asked for, whichever one answered.
    QString Market() const override { return m_market; }
    QUrl PictureUrl() const override { return UrlWithKey(m_format.Key); }
    QString FileName() const override;

    /// Whether the archive, which keeps eight days, has dropped the picture.
    bool IsExpiredAndNotAvailable() const;

private:
    QUrl UrlWithKey(const QString& key) const;
    QString DerivedFileName(const QString& marker) const override;
    bool IsFormatUncertain() const override;

    QCoro::Task<bool> FillCacheAsync(Platform::Folder folder, Data::CacheRefresh refresh) override;
    FailureCodes CacheFailureCodes() const override;
    QCoro::Task<QImage> LoadImageAsync(Core::NetworkConstraint constraint) override;

    /// Gets the main file in the present format or in the next lower one that can be had, and leaves `m_format` there.
    QCoro::Task<> ObtainFileAsync(Platform::Folder folder, Data::CacheRefresh refresh);
    QCoro::Task<> DownloadFileAsync(Platform::Folder folder) const;
    /// Also in the stored records of this picture.
    void ChangeFormat(const Data::PictureFormat& format);

    QString m_market;
};

} // namespace Orvinel::SolvaneApp::Imaging
