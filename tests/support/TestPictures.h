#pragma once

#include "platform/storage/File.h"

#include <QColor>
#include <QImage>

#include <gmock/gmock.h>

#include <array>

QT_BEGIN_NAMESPACE
void PrintTo(const QColor& color, std::ostream* stream);
QT_END_NAMESPACE

namespace Orvinel::SolvaneApp::Testing {

/// Top left, top right, bottom left, bottom right.
using Quarters = std::array<QColor, 4>;
inline const Quarters UprightQuarters{Qt::red, Qt::green, Qt::blue, Qt::yellow};

QImage DrawPlain(QSize size, QColor color);
/// Four coloured quarters, which show how a picture was turned, flipped and cropped.
QImage DrawQuarters(QSize size, const Quarters& colors = UprightQuarters);

/// The bytes of a picture file, in a format that Qt writes.
QByteArray Encode(const QImage& picture, const char* format = "jpeg");
/// A JPEG as a camera stores it: lying so that its EXIF orientation (1 to 8) brings it back to `upright`.
QByteArray EncodeWithOrientation(const QImage& upright, int orientation);

/// Writes the picture below the home, in the format of the path's extension.
Platform::File MakePicture(const QString& relativePath, const QImage& picture);
/// The pixels as stored, whatever the file is called. Null when it is missing or no picture.
QImage ReadPicture(const Platform::File& file);

/// The colour at a place given in fractions of the width and the height. Invalid for a null picture.
QColor ColorAt(const QImage& picture, double x = 0.5, double y = 0.5);

/// Matches the colour as it comes back from a JPEG.
testing::Matcher<QColor> IsAbout(QColor expected);
/// Matches a picture by the colours in the middle of its quarters.
testing::Matcher<QImage> HasQuarters(const Quarters& expected = UprightQuarters);

} // namespace Orvinel::SolvaneApp::Testing
