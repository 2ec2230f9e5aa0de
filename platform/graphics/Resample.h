#pragma once

#include <QImage>

namespace Orvinel::SolvaneApp::Platform {

/// The `window` of the bitmap as it would be when scaled to `scaledSize`; the rest is never computed.
/// Each pixel is the average of the area that it covers, which for enlarging comes to linear interpolation.
QImage Resample(const QImage& bitmap, QSize scaledSize, QRect window);

} // namespace Orvinel::SolvaneApp::Platform
