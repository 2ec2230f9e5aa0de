#include "platform/graphics/Png.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PictureInfo.h"

#include <QScopeGuard>

#include <png.h>

namespace Orvinel::SolvaneApp::Platform::Png {
namespace {

// The simplified calls keep their errors and warnings in the image instead of printing them.
constexpr png_uint_32 BitmapLayout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

[[noreturn]] void ThrowDamaged(const png_image& image)
{
    throw FormatError(Format("Bad PNG picture: {0}", QString::fromLatin1(image.message)));
}

/// Begins to read, or throws. The caller frees the image.
void Begin(png_image& image, QByteArrayView content)
{
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, content.data(), size_t(content.size())))
        ThrowDamaged(image);
}

} // namespace

bool IsPng(QByteArrayView content)
{
    constexpr int SignatureLength = 8;
    return content.size() >= SignatureLength
        && png_sig_cmp(reinterpret_cast<png_const_bytep>(content.data()), 0, SignatureLength) == 0;
}

void CheckHeader(QByteArrayView content)
{
    png_image image{};
    const auto free = qScopeGuard([&] { png_image_free(&image); });
    Begin(image, content);
}

QImage Decode(QByteArrayView content)
{
    png_image image{};
    const auto free = qScopeGuard([&] { png_image_free(&image); });
    Begin(image, content);

    const QSize size(int(image.width), int(image.height));
    const bool hasAlpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    // The library takes 16 bits a channel for linear light unless the file says otherwise, where Qt takes them for
    // sRGB as it does 8 bits. Such pictures are read as they are stored, and narrowed as Qt narrows them.
    const bool isDeep = image.format & PNG_FORMAT_FLAG_LINEAR;
    if (isDeep && qint64(size.width()) * size.height() > PictureMemoryLimit / 8)
        throw PictureTooLargeException();

    // An opaque picture comes with a full alpha, which is what the formats without one keep in its place.
    QImage bitmap = isDeep ? CreateBitmap(size, hasAlpha ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBX64)
                           : CreateBitmap(size, hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.format = isDeep ? PNG_FORMAT_LINEAR_RGB_ALPHA : BitmapLayout;
    // The stride counts channels, not bytes.
    const auto stride = png_int_32(bitmap.bytesPerLine() / (isDeep ? 2 : 1));
    if (!png_image_finish_read(&image, nullptr, bitmap.bits(), stride, nullptr))
        ThrowDamaged(image);
    return ToBitmap(std::move(bitmap));
}

} // namespace Orvinel::SolvaneApp::Platform::Png
