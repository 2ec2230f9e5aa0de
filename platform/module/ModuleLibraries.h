#pragma once

#include "platform/libraries/LoadedLibraries.h"

namespace Orvinel::SolvaneApp::Platform {

/// The module's side of `LoadedLibraries`, one file a library. Its one instance lives as long as the program.
class ModuleLibraries : public LoadedLibraries {
public:
    Properties ReadPictureMetadata(const File& file, const QStringList& names) const override;
    QByteArray WithPictureMetadata(const QByteArray& picture, const PictureMetadata& metadata) const override;
    void SetTiffMessageHandler(TiffMessageHandler handler) const override;
    JpegXrOutcome DecodeJpegXr(QByteArrayView content, uchar* pixels, QSize size) const override;
    QByteArray EncodeJpegXr(const QImage& bitmap, int quality) const override;
};

} // namespace Orvinel::SolvaneApp::Platform
