/*
 * Passes both calls on to the module that `LoadedLibraries::Get` gives, so the first of them may
 * load it, and throws where that fails.
 */
#include "platform/media/PictureMetadata.h"

#include "platform/libraries/LoadedLibraries.h"

namespace Orvinel::SolvaneApp::Platform {

Properties ReadPictureMetadata(const File& file, const QStringList& names)
{
    return LoadedLibraries::Get().ReadPictureMetadata(file, names);
}

QByteArray WithPictureMetadata(const QByteArray& picture, const PictureMetadata& metadata)
{
    return LoadedLibraries::Get().WithPictureMetadata(picture, metadata);
}

} // namespace Orvinel::SolvaneApp::Platform
