#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PictureInfo.h"
#include "platform/storage/File.h"

#include <QImage>

#include <memory>

// Codecs are told by content. Reading throws `FormatError` for what is no whole picture, `Unsupported`
// for a codec that `ImageCodec` does not list, and `PictureTooLargeException`.

namespace Orvinel::SolvaneApp::Platform {

namespace Jpeg {
class FileDecoder;
}

/// The content of a file that is not too large to be a picture.
QByteArray ReadPictureFile(const File& file);

/// Looks at the header only.
PictureInfo ReadPictureInfo(const QByteArray& content);

/// The pixels as they are stored, whatever the orientation. Where the codec can save work by it, the bitmap is smaller
/// than the picture, but never smaller than `atLeast`. `QImage::Format_RGB888` asks for three bytes a pixel where the
/// codec can give them (JPEG), for a bitmap that is only resampled.
QImage DecodeImage(const QByteArray& content, QSize atLeast, QImage::Format format = QImage::Format_RGB32);

/// The same, but where the codec can save work by it (JPEG), only the part that `Resample` reads to make the `window`
/// of the picture scaled to `scaledSize`, in the orientation in which it is stored.
BitmapPart DecodeImagePart(const QByteArray& content, QSize atLeast, QImage::Format format, QSize scaledSize,
                           QRect window);

/// A picture file opened for decoding: its header is read at once, its pixels when they are asked for. A JPEG is read a
/// piece at a time as it is decoded, so that the file is never held whole; any other picture is read whole at once.
class PictureFileDecoder {
public:
    explicit PictureFileDecoder(const File& file);
    PictureFileDecoder(const PictureFileDecoder&) = delete;
    PictureFileDecoder& operator=(const PictureFileDecoder&) = delete;
    ~PictureFileDecoder();

    const PictureInfo& Properties() const { return m_properties; }
    /// As `DecodeImagePart`. Once only.
    BitmapPart DecodePart(QSize atLeast, QImage::Format format, QSize scaledSize, QRect window);

private:
    std::unique_ptr<Jpeg::FileDecoder> m_jpeg;
    QByteArray m_content;
    PictureInfo m_properties;
};

constexpr int DefaultJpegQuality = 90;

/// Writes PNG in place of GIF, for which Qt has no encoder. The result has no thumbnail and no orientation tag, without
/// which every reader takes it for upright.
QByteArray EncodeImage(const QImage& bitmap, ImageCodec codec, int jpegQuality = DefaultJpegQuality);

} // namespace Orvinel::SolvaneApp::Platform
