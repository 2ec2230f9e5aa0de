#pragma once

#include "imaging/processing/PictureOptimizeOptions.h"

#include <QImage>

namespace Orvinel::SolvaneApp::App {

/// A few words in the middle of a transparent ground, drawn as a description is. Where they need more room, the
/// picture is larger, in the same proportions. Null for an empty size.
QImage DrawOverlaySample(Imaging::PictureTextOverlayOptions look, QSize room);

} // namespace Orvinel::SolvaneApp::App
