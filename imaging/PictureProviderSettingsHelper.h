#pragma once

#include "data/pictures/Picture.h"
#include "platform/storage/Folder.h"

/// What the settings say about a source of daily pictures. Asking about Local throws `InvalidArgument`.
namespace Orvinel::SolvaneApp::Imaging::PictureProviderSettingsHelper {

/// "m_bing" or "m_winspotlight".
QString GetSourcePageId(Data::PictureType pictureType);
std::shared_ptr<Data::Picture> CurrentImage(Data::PictureType pictureType);

/// Makes the default folder where none is set.
QCoro::Task<std::optional<Platform::Folder>> GetAutoSaveImagesDirectoryAsync(Data::PictureType pictureType);
/// The same where it is there already; makes nothing.
QCoro::Task<std::optional<Platform::Folder>> FindAutoSaveImagesDirectoryAsync(Data::PictureType pictureType);

/// Whether its source's alert is on, and this is that source's current picture.
bool IsNewPictureAnnounced(const Data::Picture& picture);

/// The format that a quality key ("auto", "best", "best_nowatermark" or a format's key) stands for on that display, by
/// default the stored one. Throws `InvalidState` for any other key.
Data::PictureFormat GetBingFormatFromKey(const QString& key, std::optional<QSize> displaySize = {});

/// The region that the automatic choice comes to.
Data::BingRegionalSource GetAutoRegionalBingMarket();

} // namespace Orvinel::SolvaneApp::Imaging::PictureProviderSettingsHelper
