#pragma once

#include <QImage>

namespace Orvinel::SolvaneApp::Platform {

/// How many pixels away a blur of that standard deviation still shows.
int BlurReach(float deviation);

/// The Gaussian blur of a bitmap's alpha channel, as an Alpha8 picture. Beyond its edges the bitmap is transparent.
QImage BlurAlpha(const QImage& bitmap, float deviation);

} // namespace Orvinel::SolvaneApp::Platform
