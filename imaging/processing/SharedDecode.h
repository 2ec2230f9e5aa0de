#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PictureInfo.h"
#include "platform/storage/File.h"

#include <functional>

namespace Orvinel::SolvaneApp::Imaging {

/// What a rendering keeps of a picture: the `Window` of it scaled to `ScaledSize`, in the orientation in which it is
/// stored. An empty window keeps all of it.
struct Cutout {
    QSize ScaledSize;
    QRect Window;
};

/// A picture file's header, and the part of its pixels that a rendering asked for.
struct SharedPicture {
    Platform::PictureInfo Properties;
    /// Only for `Platform::Resample`: a JPEG comes in three bytes a pixel, a quarter less to hold.
    Platform::BitmapPart Pixels;
};

/// Reads and decodes the file as `Platform::DecodeImagePart` does, for the cutout that `request` gives for its header,
/// unless the last picture decoded here was this very file, unchanged, and holds that cutout at a scale large enough.
/// Then the file is not even read. That picture is let go a few seconds after its last use. Any thread may call this.
SharedPicture DecodeShared(const Platform::File& file,
                           const std::function<Cutout(const Platform::PictureInfo&)>& request);

/// Lets the last picture go now, for a caller that knows that nothing will fit it again soon.
void ReleaseSharedDecode();

} // namespace Orvinel::SolvaneApp::Imaging
