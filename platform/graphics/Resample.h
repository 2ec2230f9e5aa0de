#pragma once

#include "platform/graphics/Bitmap.h"

#include <QImage>

#include <functional>

namespace Orvinel::SolvaneApp::Platform {

/// The `window` of the bitmap as it would be when scaled to `scaledSize`; the rest is never computed.
/// Each pixel is the average of the area that it covers, which for enlarging comes to linear interpolation.
QImage Resample(const QImage& bitmap, QSize scaledSize, QRect window);

/// The same for a part of a picture, which must cover `ResampledRegion` of the window; the result is the same as the
/// whole picture's.
QImage Resample(const BitmapPart& part, QSize scaledSize, QRect window);

/// The same, handed to `take` a band of rows at a time from the top, for a caller that writes them out: no more than
/// one band is held. Each band is as wide as the window, and is used again for the next.
void ResampleInBands(const BitmapPart& part, QSize scaledSize, QRect window,
                     const std::function<void(const QImage& band)>& take);

/// The pixels of a picture of `size` that `Resample` reads to make the `window` of it scaled to `scaledSize`.
QRect ResampledRegion(QSize size, QSize scaledSize, QRect window);

} // namespace Orvinel::SolvaneApp::Platform
