#pragma once

#include "platform/graphics/PictureInfo.h"

#include <QImage>

/// JPEG through libjpeg-turbo itself: Qt's plug-in is slower, and completes a file that was cut short with grey.
namespace Orvinel::SolvaneApp::Platform::Jpeg {

bool IsJpeg(QByteArrayView content);
PictureInfo ReadProperties(QByteArrayView content);

/// Decodes at the fewest eighths of the stored size that still cover `atLeast`.
QImage Decode(QByteArrayView content, QSize atLeast);

/// What is transparent in the bitmap comes out black.
QByteArray Encode(const QImage& bitmap, int quality);

} // namespace Orvinel::SolvaneApp::Platform::Jpeg
