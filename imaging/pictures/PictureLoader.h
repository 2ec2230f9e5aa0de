#pragma once

#include "data/pictures/IPictureProvider.h"

/// Makes pictures and providers of the right class.
namespace Orvinel::SolvaneApp::Imaging::PictureLoader {

/// A new provider. Only the albums need a target, and throw `NotSupportedException` without one.
std::shared_ptr<Data::IPictureProvider> GetProvider(Data::PictureType pictureType,
                                                    std::optional<Data::PersonalizationTarget> target = {});

/// Throws `ArgumentException` for a display of 0 by 0.
std::shared_ptr<Data::IPicture> CreateLocalPicture(const Platform::StorageFile& file, QSize displaySize,
                                                   Data::PersonalizationTarget target);

/// Rebuilds a stored picture. Throws for a record that is incomplete or of no known type.
std::shared_ptr<Data::IPicture> LoadPicture(const Platform::CompositeValue& data);
/// The same, but null for a record of another type.
std::shared_ptr<Data::IPicture> Load(const Platform::CompositeValue& data, Data::PictureType pictureType);

/// Removes each stored picture that cannot be rebuilt, and says so on standard error. Everything that could replace
/// such a record reads it first, so it would stop its source for good. Only for data of the current version.
void ForgetUnreadablePictures();

/// Saves the source's current picture into its auto-save folder, and tells whether a copy is there now. Never fails.
QCoro::Task<bool> CopyDailyPictureInLocalStorageAsync(Data::PictureType pictureType);

} // namespace Orvinel::SolvaneApp::Imaging::PictureLoader
