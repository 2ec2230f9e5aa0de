#pragma once

#include "data/pictures/PictureProvider.h"

/// Makes pictures and providers of the right class.
namespace Orvinel::SolvaneApp::Imaging::PictureLoader {

/// A new provider. Only the albums need a target, and throw `Unsupported` without one.
std::shared_ptr<Data::PictureProvider> GetProvider(Data::PictureType pictureType,
                                                   std::optional<Data::PersonalizationTarget> target = {});

/// Throws `InvalidArgument` for a display of 0 by 0.
std::shared_ptr<Data::Picture> CreateLocalPicture(const Platform::File& file, QSize displaySize,
                                                  Data::PersonalizationTarget target);

/// Rebuilds a stored picture. Throws for a record that is incomplete or of no known type.
std::shared_ptr<Data::Picture> LoadPicture(const Platform::SettingRecord& data);
/// The same, but null for a record of another type.
std::shared_ptr<Data::Picture> Load(const Platform::SettingRecord& data, Data::PictureType pictureType);

/// Removes each stored picture that cannot be rebuilt, and says so on standard error. Everything that could replace
/// such a record reads it first, so it would stop its source for good. Only for data of the current version.
void ForgetUnreadablePictures();

/// Saves the source's current picture into its auto-save folder, and tells whether a copy is there now. Never fails.
QCoro::Task<bool> CopyDailyPictureToCacheAsync(Data::PictureType pictureType);

} // namespace Orvinel::SolvaneApp::Imaging::PictureLoader
