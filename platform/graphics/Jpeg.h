#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PictureInfo.h"

#include <QImage>

/// JPEG through libjpeg-turbo itself: Qt's plug-in is slower, and completes a file that was cut short with grey.
namespace Orvinel::SolvaneApp::Platform::Jpeg {

bool IsJpeg(QByteArrayView content);
PictureInfo ReadProperties(QByteArrayView content);

/// Decodes at the fewest eighths of the stored size that still cover `atLeast`, into `QImage::Format_RGB32` or, where
/// `format` asks for it, into `QImage::Format_RGB888`. Inks always come out as `QImage::Format_RGB32`.
QImage Decode(QByteArrayView content, QSize atLeast, QImage::Format format = QImage::Format_RGB32);

/// The same, but only the part that `Resample` reads to make the `window` of the picture scaled to `scaledSize`, in the
/// orientation in which it is stored; an empty window asks for all of it. The whole file is read all the same, and
/// fails where it would.
BitmapPart DecodePart(QByteArrayView content, QSize atLeast, QImage::Format format, QSize scaledSize, QRect window);

/// What is transparent in the bitmap comes out black.
QByteArray Encode(const QImage& bitmap, int quality);

} // namespace Orvinel::SolvaneApp::Platform::Jpeg
