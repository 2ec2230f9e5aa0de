#pragma once

#include <QImage>

// A bitmap is a QImage of four bytes a pixel: RGB32, or ARGB32_Premultiplied where it has transparency.

namespace Orvinel::SolvaneApp::Platform {

/// The most memory that one picture may take.
inline constexpr qint64 PictureMemoryLimit = qint64(1) << 30;

/// Part of a picture, as a decoder may give it when asked for less than the whole: the bitmap lies at `Origin` in the
/// whole picture, which has `WholeSize` at the bitmap's scale.
struct BitmapPart {
    QImage Bitmap;
    QPoint Origin;
    QSize WholeSize;

    /// The part of the whole that the bitmap covers.
    QRect Covered() const { return {Origin, Bitmap.size()}; }
};

/// A bitmap whose pixels are not yet set. Throws `PictureTooLargeException` rather than answer with a null one.
QImage CreateBitmap(QSize size, QImage::Format format = QImage::Format_RGB32);

/// Any picture as a bitmap; one that is a bitmap already is not copied.
QImage ToBitmap(QImage picture);

/// 96 dots an inch, the density at which a pixel is one unit of the screen.
inline constexpr int DrawingDotsPerMeter = 3780;

/// Marks a bitmap that Solvane drew at the drawing density, whatever the picture that it was drawn from said.
void SetDrawingDensity(QImage& bitmap);

} // namespace Orvinel::SolvaneApp::Platform
