#include "platform/graphics/Codecs.h"

#include "platform/base/Text.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Jpeg.h"
#include "platform/graphics/JpegXr.h"
#include "platform/graphics/Png.h"
#include "platform/libraries/LoadedLibraries.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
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
constexpr ExifOrientation Orientations[] = {
    ExifOrientation::Unspecified, ExifOrientation::FlipHorizontal, ExifOrientation::FlipVertical,
    ExifOrientation::Rotate180,   ExifOrientation::Rotate270,      ExifOrientation::Transverse,
    ExifOrientation::Transpose,   ExifOrientation::Rotate90,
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

/// Keeps what Qt's image plug-ins and libtiff say on this thread while it lives, instead of letting it reach standard
/// error, a few lines a broken file. A decode that fails tells it in its own error, which is reported as one line with
/// its code; a picture that decodes in spite of a warning needs no line.
class HeardMessages {
public:
    HeardMessages()
    {
        static std::once_flag installed;
        std::call_once(installed, [] {
            passOn = qInstallMessageHandler(Hear);
            // Qt's TIFF plug-in leaves libtiff to print on its own. Without the module it still does, and every
            // picture decodes all the same: what needs the module says so where it is called.
            try {
                LoadedLibraries::Get().SetTiffMessageHandler(HearTiff);
            } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
            }
        });
        m_outer = std::exchange(heard, &m_messages);
    }
    HeardMessages(const HeardMessages&) = delete;
    HeardMessages& operator=(const HeardMessages&) = delete;
    ~HeardMessages() { heard = m_outer; }

    /// The message of the error with what the codec said before it.
    QString Explain(const QString& message) const
    {
        return m_messages.isEmpty() ? message : Format("{0} The codec said: {1}", message, m_messages.join("; "));
    }

private:
    static void Hear(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (heard && type != QtFatalMsg) {
            if (!heard->contains(message))
                heard->append(message);
            return;
        }
        if (passOn)
            passOn(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
    }

    static void HearTiff(const char* module, const char* format, va_list arguments)
    {
        char text[1024];
        std::vsnprintf(text, sizeof text, format, arguments);
        if (module)
            qWarning("%s: %s", module, text);
        else
            qWarning("%s", text);
    }

    static inline QtMessageHandler passOn = nullptr;
    static inline thread_local QStringList* heard = nullptr;

    QStringList m_messages;
    QStringList* m_outer = nullptr;
};

/// Runs Qt's codecs. A picture that they find damaged comes with their words.
template <typename Work>
auto Heard(const Work& work)
{
    const HeardMessages messages;
    try {
        return work();
    } catch (const FormatError& error) {
        throw FormatError(messages.Explain(error.Message()));
    }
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

    PictureInfo ReadHeader()
    {
        const QByteArray format = m_reader.format();
        if (format.isEmpty())
            throw FormatError("The file is not a picture.");
        const auto* codec = std::ranges::find_if(QtCodecs, [&](const QtCodec& row) { return format == row.Reader; });
        if (codec == std::end(QtCodecs))
            throw Unsupported(Format("Unknown Codec ({0})", QString::fromLatin1(format)));

        const QSize stored = m_reader.size();
        if (stored.isEmpty() || IsCutShort(m_buffer.data(), codec->Codec))
            throw FormatError("The picture is damaged or cut short.");
        const ExifOrientation orientation = Orientations[m_reader.transformation().toInt()];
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
            throw FormatError("The picture is damaged or cut short.");
        return ToBitmap(std::move(picture));
    }

private:
    QBuffer m_buffer;
    QImageReader m_reader;
};

} // namespace

QByteArray ReadPictureFile(const File& file)
{
    if (file.Size() > PictureMemoryLimit)
        throw PictureTooLargeException();
    return file.ReadAll();
}

PictureFileDecoder::PictureFileDecoder(const File& file)
{
    if (file.Size() > PictureMemoryLimit)
        throw PictureTooLargeException();
    // Opened once, so that the codec is told by the file that is decoded, even where another replaces it meanwhile.
    auto opened = std::make_unique<QFile>(file.Path());
    if (!opened->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileSystemException("read", file.Path(), errno);
    if (Jpeg::IsJpeg(opened->read(3))) {
        m_jpeg = std::make_unique<Jpeg::FileDecoder>(std::move(opened));
        m_properties = m_jpeg->Properties();
        return;
    }
    if (opened->seek(0))
        m_content = opened->readAll();
    if (opened->error() != QFile::NoError)
        throw FileSystemException("read", file.Path(), EIO);
    m_properties = ReadPictureInfo(m_content);
}

PictureFileDecoder::~PictureFileDecoder() = default;

BitmapPart PictureFileDecoder::DecodePart(QSize atLeast, QImage::Format format, QSize scaledSize, QRect window)
{
    if (m_jpeg)
        return m_jpeg->DecodePart(atLeast, format, scaledSize, window);
    return DecodeImagePart(m_content, atLeast, format, scaledSize, window);
}

PictureInfo ReadPictureInfo(const QByteArray& content)
{
    if (JpegXr::IsJpegXr(content))
        return JpegXr::ReadProperties(content);
    if (Jpeg::IsJpeg(content))
        return Jpeg::ReadProperties(content);
    // Qt's plug-in reads a PNG's orientation, but would leave libpng's errors on standard error.
    if (Png::IsPng(content))
        Png::CheckHeader(content);
    return Heard([&] { return QtDecoder(content).ReadHeader(); });
}

QImage DecodeImage(const QByteArray& content, QSize atLeast, QImage::Format format)
{
    if (JpegXr::IsJpegXr(content))
        return JpegXr::Decode(content);
    if (Jpeg::IsJpeg(content))
        return Jpeg::Decode(content, atLeast, format);
    if (Png::IsPng(content))
        return Png::Decode(content);
    return Heard([&] { return QtDecoder(content).ReadPixels(); });
}

BitmapPart DecodeImagePart(const QByteArray& content, QSize atLeast, QImage::Format format, QSize scaledSize,
                           QRect window)
{
    if (Jpeg::IsJpeg(content))
        return Jpeg::DecodePart(content, atLeast, format, scaledSize, window);
    QImage bitmap = DecodeImage(content, atLeast, format);
    const QSize size = bitmap.size();
    return {std::move(bitmap), {}, size};
}

QByteArray EncodeImage(const QImage& bitmap, ImageCodec codec, int jpegQuality)
{
    if (codec == ImageCodec::Jpeg)
        return Jpeg::Encode(ToBitmap(bitmap), jpegQuality);
    if (codec == ImageCodec::JpegXr)
        return JpegXr::Encode(bitmap, jpegQuality);

    const HeardMessages messages;
    QBuffer buffer;
    QImageWriter writer(&buffer, std::ranges::find(QtCodecs, codec, &QtCodec::Codec)->Writer);
    if (!writer.write(bitmap))
        throw Exception(messages.Explain(Format("Cannot encode the picture: {0}", writer.errorString())));
    return buffer.data();
}

} // namespace Orvinel::SolvaneApp::Platform
