#pragma once

#include "platform/graphics/ImageProperties.h"

#include <QImage>

/// JPEG XR through jxrlib. The library is old C that trusts what it reads, so a picture is decoded in a child process
/// that may crash or run away without taking Solvane with it.
namespace Orvinel::SolvaneApp::Platform::JpegXr {

bool IsJpegXr(QByteArrayView content);

/// Reads the container's own tags, without jxrlib. The stored orientation is left to the pixels: jxrlib has no way to
/// hand them over unturned, so the size is the stored one and the orientation unspecified.
ImageProperties ReadProperties(QByteArrayView content);

/// The whole picture, decoded in a child process that has 20 seconds and its pixels' worth of memory to spare.
/// Whatever ends the child early is a `FormatException`, as is a damaged file.
QImage Decode(QByteArrayView content);

/// The same work in this process, for the fuzz target that looks for what the child protects against.
QImage DecodeInThisProcess(QByteArrayView content);

/// Keeps the alpha channel where the bitmap has one. `quality` is as JPEG's, 1 to 100.
QByteArray Encode(const QImage& bitmap, int quality);

} // namespace Orvinel::SolvaneApp::Platform::JpegXr
