#include "platform/graphics/Codecs.h"

#include "platform/base/Text.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Jpeg.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <algorithm>
#include <mutex>

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// The codecs that are left to Qt.
struct QtCodec {
    ImageCodec Codec;
    const char* Reader;
    const char* Writer;
};

constexpr QtCodec QtCodecs[] = {
    {ImageCodec::Bmp, "bmp", "bmp"},
    {ImageCodec::Gif, "gif", "png"},
    {ImageCodec::Png, "png", "png"},
    {ImageCodec::Tiff, "tiff", "tiff"},
};

/// By `QImageIOHandler::Transformation`.
constexpr PhotoOrientation Orientations[] = {
    PhotoOrientation::Unspecified, PhotoOrientation::FlipHorizontal, PhotoOrientation::FlipVertical,
    PhotoOrientation::Rotate180,   PhotoOrientation::Rotate270,      PhotoOrientation::Transverse,
    PhotoOrientation::Transpose,   PhotoOrientation::Rotate90,
};

/// Qt's readers of these two codecs take the start of a file for a picture.
bool IsCutShort(QByteArrayView content, ImageCodec codec)
{
    if (codec == ImageCodec::Bmp)
        return qFromLittleEndian<quint32>(content.data() + 2) > content.size();
    if (codec == ImageCodec::Gif) {
        while (content.endsWith('\0'))
            content.chop(1);
        return !content.endsWith(QByteArrayView("\0;", 2));
    }
    return false;
}

class QtDecoder {
public:
    explicit QtDecoder(const QByteArray& content)
    {
        static std::once_flag limited;
        std::call_once(limited, QImageReader::setAllocationLimit, int(PictureMemoryLimit >> 20));
        m_buffer.setData(content);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        m_reader.setAutoTransform(false);
    }

    ImageProperties ReadHeader()
    {
        const QByteArray format = m_reader.format();
        if (format.isEmpty())
            throw FormatException("The file is not a picture.");
        const auto* codec = std::ranges::find_if(QtCodecs, [&](const QtCodec& row) { return format == row.Reader; });
        if (codec == std::end(QtCodecs))
            throw NotSupportedException(Format("Unknown Codec ({0})", QString::fromLatin1(format)));

        const QSize stored = m_reader.size();
        if (stored.isEmpty() || IsCutShort(m_buffer.data(), codec->Codec))
            throw FormatException("The picture is damaged or cut short.");
        const PhotoOrientation orientation = Orientations[m_reader.transformation().toInt()];
        return {IsTurned(orientation) ? stored.transposed() : stored, orientation, codec->Codec};
    }

    QImage ReadPixels()
    {
        const QSize size = ReadHeader().Size;
        const int pixelBytes = std::max<int>(4, QImage::toPixelFormat(m_reader.imageFormat()).bitsPerPixel() / 8);
        if (qint64(size.width()) * size.height() > PictureMemoryLimit / pixelBytes)
            throw PictureTooLargeException();
        QImage picture = m_reader.read();
        if (picture.isNull())
            throw FormatException("The picture is damaged or cut short.");
        return ToBitmap(std::move(picture));
    }

private:
    QBuffer m_buffer;
    QImageReader m_reader;
};

} // namespace

QByteArray ReadPictureFile(const StorageFile& file)
{
    if (file.Size() > PictureMemoryLimit)
        throw PictureTooLargeException();
    return file.ReadAll();
}

ImageProperties ReadImageProperties(const QByteArray& content)
{
    return Jpeg::IsJpeg(content) ? Jpeg::ReadProperties(content) : QtDecoder(content).ReadHeader();
}

QImage DecodeImage(const QByteArray& content, QSize atLeast)
{
    return Jpeg::IsJpeg(content) ? Jpeg::Decode(content, atLeast) : QtDecoder(content).ReadPixels();
}

QByteArray EncodeImage(const QImage& bitmap, ImageCodec codec, int jpegQuality)
{
    if (codec == ImageCodec::Jpeg)
        return Jpeg::Encode(ToBitmap(bitmap), jpegQuality);

    QBuffer buffer;
    QImageWriter writer(&buffer, std::ranges::find(QtCodecs, codec, &QtCodec::Codec)->Writer);
    if (!writer.write(bitmap))
        throw Exception(Format("Cannot encode the picture: {0}", writer.errorString()));
    return buffer.data();
}

} // namespace Orvinel::SolvaneApp::Platform
