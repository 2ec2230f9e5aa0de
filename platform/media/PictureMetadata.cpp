#include "platform/media/PictureMetadata.h"

#include "platform/media/MediaModule.h"

namespace Orvinel::SolvaneApp::Platform {

Properties ReadPictureMetadata(const File& file, const QStringList& names)
{
    return MediaModule::Get().ReadPictureMetadata(file, names);
}

QByteArray WithPictureMetadata(const QByteArray& picture, const PictureMetadata& metadata)
{
    return MediaModule::Get().WithPictureMetadata(picture, metadata);
}

} // namespace Orvinel::SolvaneApp::Platform
