#pragma once

#include "data/pictures/Picture.h"

#include <functional>

/// Makes pictures, whose classes live in the imaging layer. Its start-up fills the hooks; until then the functions
/// throw `Unsupported`.
namespace Orvinel::SolvaneApp::Data::PictureFactory {

inline std::function<PictureFormat(const QString& qualityKey)> GetFormatAction;
inline std::function<std::shared_ptr<Picture>(const Platform::SettingRecord&)> LoadPictureAction;
inline std::function<std::shared_ptr<Picture>(const Platform::SettingRecord&, PictureType)> LoadTypedPictureAction;
inline std::function<std::shared_ptr<Picture>(const Platform::File&, QSize, PersonalizationTarget)>
    CreateLocalPictureAction;

/// The Bing format that the quality key stands for on this display.
PictureFormat GetFormat(const QString& qualityKey);

std::shared_ptr<Picture> Load(const Platform::SettingRecord& record);
/// Null when the record is of another type.
std::shared_ptr<Picture> Load(const Platform::SettingRecord& record, PictureType type);

std::shared_ptr<Picture> CreateLocalPicture(const Platform::File& file, QSize displaySize,
                                            PersonalizationTarget target);

} // namespace Orvinel::SolvaneApp::Data::PictureFactory
