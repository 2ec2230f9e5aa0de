#pragma once

#include "data/Enums.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PictureInfo.h"

#include <QImage>
#include <QRect>

#include <functional>

namespace Orvinel::SolvaneApp::Imaging {

/// The way from a picture's stored pixels to a fitted picture: scale, flip, rotate, crop.
struct FitTransform {
    QSize ScaledSize;
    Qt::Orientations Flip;
    /// Degrees, clockwise.
    int Rotation = 0;
    /// What is kept of the scaled, upright picture. Empty keeps all of it.
    QRect Bounds;

    /// What is kept, traced back to the picture scaled to `ScaledSize` as it is stored, before the flip and rotation.
    QRect StoredWindow() const;

    /// The bitmap may hold the picture at any scale.
    QImage Apply(const QImage& bitmap) const;
    /// The part must cover what `Platform::ResampledRegion` gives for the stored window at its scale.
    QImage Apply(const Platform::BitmapPart& part) const;

    /// Whether the picture is flipped or turned, which needs all of it at once.
    bool Turns() const { return Flip || Rotation != 0; }
    /// As `Apply`, handed to `take` a band of rows at a time from the top, as `Platform::ResampleInBands` does. Only
    /// for a transform that neither flips nor turns.
    void ApplyInBands(const Platform::BitmapPart& part, const std::function<void(const QImage& band)>& take) const;
};

/// The transform that fits the picture to the target, which may be empty for the picture's own size. A thumbnail is not
/// turned upright. Throws `Unsupported` for Tile and Span.
FitTransform TransformFor(const Platform::PictureInfo& properties, QSize target, Data::PictureFitOption fit,
                          bool isThumbnail);

} // namespace Orvinel::SolvaneApp::Imaging
