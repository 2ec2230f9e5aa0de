#pragma once

#include <QImage>

/// PNG through libpng's own reading calls: Qt's plug-in leaves the library's errors on standard error, beside the one
/// line that a failed decode is reported with.
namespace Orvinel::SolvaneApp::Platform::Png {

bool IsPng(QByteArrayView content);

/// Reads the chunks up to the pixels, and throws `FormatError` with the library's words when they do not hold.
void CheckHeader(QByteArrayView content);

/// The pixels as they are stored, converted to 8 bits a channel in sRGB.
QImage Decode(QByteArrayView content);

} // namespace Orvinel::SolvaneApp::Platform::Png
