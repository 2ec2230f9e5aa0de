#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PictureInfo.h"

#include <QImage>

#include <memory>

class QFile;

/// JPEG through libjpeg-turbo itself: Qt's plug-in is slower, and completes a file that was cut short with grey.
namespace Orvinel::SolvaneApp::Platform::Jpeg {

bool IsJpeg(QByteArrayView content);
PictureInfo ReadProperties(QByteArrayView content);

/// Decodes at the fewest eighths of the stored size that still cover `atLeast`, into `QImage::Format_RGB32` or, where
/// `format` asks for it, into `QImage::Format_RGB888`. Inks always come out as `QImage::Format_RGB32`. A large picture
/// in one scan is made by two decoders at once, where a thread of the pool is idle.
QImage Decode(QByteArrayView content, QSize atLeast, QImage::Format format = QImage::Format_RGB32);

/// The same, but only the part that `Resample` reads to make the `window` of the picture scaled to `scaledSize`, in the
/// orientation in which it is stored; an empty window asks for all of it. The whole file is read all the same, and
/// fails where it would.
BitmapPart DecodePart(QByteArrayView content, QSize atLeast, QImage::Format format, QSize scaledSize, QRect window);

/// A JPEG file, whose header is read at once and the rest a piece at a time as it is decoded: the file is never held
/// whole. Reading throws `FileSystemException` where the file cannot be read, as `File::ReadAll` does.
class FileDecoder {
public:
    /// The file is on disk and open, and is read from its start.
    explicit FileDecoder(std::unique_ptr<QFile> file);
    FileDecoder(const FileDecoder&) = delete;
    FileDecoder& operator=(const FileDecoder&) = delete;
    ~FileDecoder();

    const PictureInfo& Properties() const { return m_properties; }
    /// As `Jpeg::DecodePart`. Once only.
    BitmapPart DecodePart(QSize atLeast, QImage::Format format, QSize scaledSize, QRect window);

private:
    struct Codec;
    std::unique_ptr<Codec> m_codec;
    PictureInfo m_properties;
};

/// What is transparent in the bitmap comes out black.
QByteArray Encode(const QImage& bitmap, int quality);

/// Encodes a picture as its rows come, for one that is never whole in memory. What is transparent comes out black.
class Encoder {
public:
    /// The density is a bitmap's, in dots a metre.
    Encoder(QSize size, int quality, int dotsPerMeterX, int dotsPerMeterY);
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder();

    /// The next rows, from the top: a bitmap of four bytes a pixel, as wide as the picture.
    void Write(const QImage& rows);
    /// The file, once every row has been written.
    QByteArray Finish();

private:
    struct Codec;
    std::unique_ptr<Codec> m_codec;
};

} // namespace Orvinel::SolvaneApp::Platform::Jpeg
