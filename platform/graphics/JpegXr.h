#pragma once

#include "platform/graphics/PictureInfo.h"

#include <QImage>

/// JPEG XR through jxrlib. The library is old C that trusts what it reads, so a picture is decoded in a child process
/// that may crash or run away without taking Solvane with it.
namespace Orvinel::SolvaneApp::Platform::JpegXr {

bool IsJpegXr(QByteArrayView content);

/// Reads the container's own tags, without jxrlib, which asserts on some that it does not like. The orientation is the
/// container's, and the pixels are decoded as stored, so that the fitting undoes it as it does a camera's.
PictureInfo ReadProperties(QByteArrayView content);

/// The whole picture, as stored, decoded in a child process that has 20 seconds of processor time and twice its
/// pixels' memory to spare. Whatever ends the child early is a `FormatError`, as is a damaged file; a pixel format
/// that jxrlib cannot turn into eight bits a channel is a `Unsupported`.
QImage Decode(QByteArrayView content);

/// The same work in this process, which a hostile picture takes down with it: the tests show by it what the child
/// protects against.
QImage DecodeInThisProcess(QByteArrayView content);

/// Keeps the alpha channel where the bitmap has one. `quality` is as JPEG's, 1 to 100.
QByteArray Encode(const QImage& bitmap, int quality);

} // namespace Orvinel::SolvaneApp::Platform::JpegXr
