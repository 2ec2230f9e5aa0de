#pragma once

#include "platform/base/Exceptions.h"

#include <QSize>

namespace Orvinel::SolvaneApp::Platform {

/// How a picture's stored pixels lie, by the numbers of the EXIF tag.
enum class ExifOrientation {
    Unspecified,
    Normal,
    FlipHorizontal,
    Rotate180,
    FlipVertical,
    Transpose,
    Rotate270,
    Transverse,
    Rotate90,
};

/// Whether the stored rows are the upright picture's columns.
inline bool IsTurned(ExifOrientation orientation)
{
    return orientation >= ExifOrientation::Transpose && orientation <= ExifOrientation::Rotate90;
}

/// In the order of the encoder table: each codec is written again in its own format.
enum class ImageCodec { Bmp, Gif, Jpeg, JpegXr, Png, Tiff };

/// What a picture's header says.
struct PictureInfo {
    /// The upright size.
    QSize Size;
    ExifOrientation Orientation = ExifOrientation::Unspecified;
    ImageCodec Codec = ImageCodec::Jpeg;

    QSize StoredSize() const { return IsTurned(Orientation) ? Size.transposed() : Size; }
};

/// The picture may be sound, but its pixels need more memory than a picture may take.
class PictureTooLargeException : public Exception {
public:
    PictureTooLargeException()
        : Exception("The picture is too large: it needs more than 1 GB of memory.")
    {
    }
};

} // namespace Orvinel::SolvaneApp::Platform
