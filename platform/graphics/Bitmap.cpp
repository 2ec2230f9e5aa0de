/*
 * Allocates and converts the bitmaps that the graphics code works on, turning a failed allocation
 * into an exception instead of a null image.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/graphics/PictureInfo.h"

#include <sys/mman.h>

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// Faulting a picture in 4 KB at a time costs about as much as scaling it.
void AskForHugePages(QImage& bitmap)
{
    constexpr size_t HugePage = 2 << 20;
    void* start = bitmap.bits();
    auto length = size_t(bitmap.sizeInBytes());
    // Moves the start up to a 2 MB boundary and shortens the length to match; a bitmap without one
    // whole huge page gets null and is left alone.
    if (std::align(HugePage, HugePage, start, length))
        madvise(start, length - length % HugePage, MADV_HUGEPAGE);
}

} // namespace

QImage CreateBitmap(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        throw InvalidArgument("size");
    // Counts four bytes a pixel in 64 bits, so the product can't overflow: 16384 x 16384 just
    // passes.
    if (qint64(size.width()) * size.height() > PictureMemoryLimit / 4)
        throw PictureTooLargeException();
    QImage bitmap(size, format);
    if (bitmap.isNull())
        throw PictureTooLargeException();
    AskForHugePages(bitmap);
    return bitmap;
}

QImage ToBitmap(QImage picture)
{
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (picture.isNull())
        throw PictureTooLargeException();
    return picture;
}

void SetDrawingDensity(QImage& bitmap)
{
    bitmap.setDotsPerMeterX(DrawingDotsPerMeter);
    bitmap.setDotsPerMeterY(DrawingDotsPerMeter);
}

} // namespace Orvinel::SolvaneApp::Platform
