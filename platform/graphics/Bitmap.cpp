#include "platform/graphics/Bitmap.h"

#include "platform/graphics/ImageProperties.h"

namespace Orvinel::SolvaneApp::Platform {

QImage CreateBitmap(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        throw ArgumentException("size");
    if (qint64(size.width()) * size.height() > PictureMemoryLimit / 4)
        throw PictureTooLargeException();
    QImage bitmap(size, format);
    if (bitmap.isNull())
        throw PictureTooLargeException();
    return bitmap;
}

QImage ToBitmap(QImage picture)
{
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (picture.isNull())
        throw PictureTooLargeException();
    return picture;
}

} // namespace Orvinel::SolvaneApp::Platform
