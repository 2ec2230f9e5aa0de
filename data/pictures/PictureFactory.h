#pragma once

#include "data/pictures/IPicture.h"

#include <functional>

/// Makes pictures, whose classes live in the imaging layer. Its start-up fills the hooks; until then the functions
/// throw `NotSupportedException`.
namespace Orvinel::SolvaneApp::Data::PictureFactory {

inline std::function<PictureFormat(const QString& qualityKey)> GetFormatAction;
inline std::function<std::shared_ptr<IPicture>(const Platform::CompositeValue&)> LoadPictureAction;
inline std::function<std::shared_ptr<IPicture>(const Platform::CompositeValue&, PictureType)> LoadTypedPictureAction;
inline std::function<std::shared_ptr<IPicture>(const Platform::StorageFile&, QSize, PersonalizationTarget)>
    CreateLocalPictureAction;

/// The Bing format that the quality key stands for on this display.
PictureFormat GetFormat(const QString& qualityKey);

std::shared_ptr<IPicture> Load(const Platform::CompositeValue& record);
/// Null when the record is of another type.
std::shared_ptr<IPicture> Load(const Platform::CompositeValue& record, PictureType type);

std::shared_ptr<IPicture> CreateLocalPicture(const Platform::StorageFile& file, QSize displaySize,
                                             PersonalizationTarget target);

} // namespace Orvinel::SolvaneApp::Data::PictureFactory
