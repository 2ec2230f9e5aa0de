#pragma once

#include "platform/media/PictureMetadata.h"

#include <QImage>

#include <cstdarg>
#include <map>
#include <optional>

namespace Orvinel::SolvaneApp::Platform {

/// The calls into large libraries that few runs make: Exiv2 for a picture's metadata, libtiff for what Qt's TIFF
/// plug-in has to say, and jxrlib for JPEG XR. They live in a module of Solvane's own, which a program loads at its
/// first call instead of at its start.
class LoadedLibraries {
public:
    virtual ~LoadedLibraries() = default;

    /// The module, loaded at the first call: a program of a build takes the build's, an installed program the one
    /// installed with it. Throws where it is missing.
    static const LoadedLibraries& Get();

    virtual Properties ReadPictureMetadata(const File& file, const QStringList& names) const = 0;
    virtual QByteArray WithPictureMetadata(const QByteArray& picture, const PictureMetadata& metadata) const = 0;

    using TiffMessageHandler = void (*)(const char* module, const char* format, va_list arguments);
    /// Where libtiff's errors and warnings go, of whoever calls it in this process.
    virtual void SetTiffMessageHandler(TiffMessageHandler handler) const = 0;

    /// What a JPEG XR decode came to.
    enum class JpegXrOutcome : char { Opaque, Transparent, UnsupportedFormat, Damaged };
    /// Writes the picture of `size` into `pixels`, rows of four bytes a pixel: BGRA where it has alpha, else BGR and a
    /// spare byte. Calls nothing but jxrlib and `malloc`, so that it may run in a child between `fork` and `_exit`.
    virtual JpegXrOutcome DecodeJpegXr(QByteArrayView content, uchar* pixels, QSize size) const = 0;
    /// As `JpegXr::Encode`.
    virtual QByteArray EncodeJpegXr(const QImage& bitmap, int quality) const = 0;

    /// The function of the module that gives its one instance, as `const LoadedLibraries* SolvaneLoadedLibraries()`.
    static constexpr char EntryPoint[] = "SolvaneLoadedLibraries";
};

} // namespace Orvinel::SolvaneApp::Platform
