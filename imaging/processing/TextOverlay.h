#pragma once

#include "imaging/processing/PictureOptimizeOptions.h"

#include <QImage>

namespace Orvinel::SolvaneApp::Imaging {

class TextLayout;

/// A text with its shadow on a transparent ground, no larger than they need. Its `offset` is its place on the picture.
/// Null when the text lies outside the picture.
QImage RenderTextLayer(const TextLayout& layout, QSize pictureSize, const PictureTextOverlayOptions& options);

/// The bitmap may be a band of the picture's rows, from `top` on.
void DrawTextLayer(QImage& bitmap, const QImage& layer, int top = 0);

/// Draws the overlay exactly as a fitted picture of this size gets it; the picture may be transparent. Does nothing
/// for a blank text or the place None. Throws `InvalidArgument` for a font size that cannot be drawn.
void DrawText(QImage& picture, const PictureTextOverlayOptions& options);

} // namespace Orvinel::SolvaneApp::Imaging
