/*
 * Works out how a stored picture is scaled, flipped, rotated and cropped for a target, and does so
 * on its pixels. TransformFor measures the upright picture: Frame gives the scaled size and the
 * window kept of it, and the EXIF orientation gives the flip and rotation. Apply traces that
 * window back to the stored pixels, resamples only that part, then flips and rotates. ScaledSize
 * follows the stored orientation but Bounds the upright one, so the two must not be mixed.
 */
#include "imaging/processing/FitTransform.h"

#include "data/PictureFits.h"
#include "platform/base/Text.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Resample.h"

#include <cmath>

namespace Orvinel::SolvaneApp::Imaging {

using namespace Platform;
using Data::PictureFitOption;

namespace {

/// Halves go to the even neighbour. Single precision lets a quotient that should be a half be exactly one.
int Round(double length)
{
    // The cap keeps a huge length within the range of int.
    return int(std::lrint(std::min(float(length), 1e9F)));
}

// Both are upright. A null Window means that nothing is cropped.
struct Framing {
    QSizeF Size;
    QRect Window;
};

Framing Frame(QSize source, QSize target, PictureFitOption fit)
{
    const Framing unchanged{source};
    // An empty target asks for the picture's own size. Leaving here also keeps the ratios below
    // from dividing by zero.
    if (target.isEmpty())
        return unchanged;
    const Data::PictureFit* row = Data::FindPictureFit(fit);
    if (!row)
        throw InvalidArgument("pictureFit");
    if (!row->CanBeDrawn)
        throw Unsupported(Format("FitOption = {0}", fit));

    const double widthRatio = double(source.width()) / target.width();
    const double heightRatio = double(source.height()) / target.height();
    Framing framing;
    switch (fit) {
    case PictureFitOption::Fill: {
        // The smaller ratio covers the target. 4000x3000 on 1920x1080 has ratios 2.08 and 2.78, so
        // it becomes 1920x1440, and the window starts 180 rows down.
        const QSizeF size = QSizeF(source) / std::min(widthRatio, heightRatio);
        const QSizeF excess = size - target;
        framing = {size, {QPoint(Round(excess.width()) / 2, Round(excess.height()) / 2), target}};
        break;
    }
    case PictureFitOption::Fit: {
        // The larger ratio keeps everything: the same picture becomes 1440x1080. A 10000x1 strip
        // on 100x100 would be 0.01 high, hence the minimum of 1.
        const QSizeF size = (QSizeF(source) / std::max(widthRatio, heightRatio)).expandedTo({1, 1});
        framing = {size, {0, 0, Round(size.width()), Round(size.height())}};
        break;
    }
    case PictureFitOption::Stretch:
        framing = {target};
        break;
    case PictureFitOption::Center: {
        // Nothing is scaled: 4000x3000 on 1920x1080 keeps a window at 1040,960, and a smaller
        // picture is kept whole.
        const QSize kept = source.boundedTo(target);
        const QSize excess = source - kept;
        framing = {source, {QPoint(excess.width() / 2, excess.height() / 2), kept}};
        break;
    }
    case PictureFitOption::Tile:
    case PictureFitOption::Span:
        // Refused above, as the table says they cannot be drawn; listed so that a new fit is not forgotten here.
        throw Unsupported(Format("FitOption = {0}", fit));
    }
    return source == target ? unchanged : framing;
}

// Undoes an orientation, flip first and then the clockwise rotation: Rotate270 takes 90 more
// degrees to complete the circle.
struct Correction {
    ExifOrientation Orientation;
    Qt::Orientations Flip;
    int Rotation;
};

constexpr Correction Corrections[] = {
    {ExifOrientation::FlipHorizontal, Qt::Horizontal, 0},
    {ExifOrientation::Rotate180, {}, 180},
    {ExifOrientation::FlipVertical, Qt::Vertical, 0},
    {ExifOrientation::Transpose, Qt::Horizontal, 270},
    {ExifOrientation::Rotate270, {}, 90},
    {ExifOrientation::Transverse, Qt::Horizontal, 90},
    {ExifOrientation::Rotate90, {}, 270},
};

} // namespace

FitTransform TransformFor(const PictureInfo& properties, QSize target, PictureFitOption fit, bool isThumbnail)
{
    if (properties.Size.isEmpty()) {
        throw InvalidArgument(
            "sourcePictureProperties",
            Format("Bad source picture properties (W={0}, H={1}).", properties.Size.width(), properties.Size.height()));
    }

    // A thumbnail takes the pixels as they lie, and is fitted so, lest a picture on its side be squeezed.
    const auto orientation = isThumbnail ? ExifOrientation::Normal : properties.Orientation;
    const QSize source = isThumbnail ? properties.StoredSize() : properties.Size;
    const Framing framing = Frame(source, target, fit);
    FitTransform transform{.ScaledSize = {Round(framing.Size.width()), Round(framing.Size.height())},
                           .Bounds = framing.Window};
    // An upright 810x1080 is stored lying, so it is scaled as 1080x810.
    if (IsTurned(orientation))
        transform.ScaledSize.transpose();
    if (const auto* correction = std::ranges::find(Corrections, orientation, &Correction::Orientation);
        correction != std::end(Corrections)) {
        transform.Flip = correction->Flip;
        transform.Rotation = correction->Rotation;
    }
    return transform;
}

QRect FitTransform::StoredWindow() const
{
    if (Bounds.isEmpty())
        return {QPoint(), ScaledSize};
    // trueMatrix adds the shift that brings the turned picture back to the origin. At 180 degrees
    // and 100x50, bounds of 30x20 at 0,0 come from 70,30 in the stored picture.
    const QTransform toUpright = QImage::trueMatrix(
        QTransform::fromScale(Flip.testFlag(Qt::Horizontal) ? -1 : 1, Flip.testFlag(Qt::Vertical) ? -1 : 1)
            * QTransform().rotate(Rotation),
        ScaledSize.width(), ScaledSize.height());
    return toUpright.inverted().mapRect(QRectF(Bounds)).toRect();
}

QImage FitTransform::Apply(const QImage& bitmap) const
{
    return Apply(BitmapPart{bitmap, {}, bitmap.size()});
}

QImage FitTransform::Apply(const BitmapPart& part) const
{
    // Cropping comes first here, with the bounds traced back, so that no pixel is scaled only to be dropped.
    QImage result = Resample(part, ScaledSize, StoredWindow());
    // The flip must precede the rotation, as in StoredWindow and the corrections table.
    result.mirror(Flip.testFlag(Qt::Horizontal), Flip.testFlag(Qt::Vertical));
    return ToBitmap(result.transformed(QTransform().rotate(Rotation)));
}

void FitTransform::ApplyInBands(const BitmapPart& part, const std::function<void(const QImage& band)>& take) const
{
    // Release builds usually drop this check, so callers must ask Turns first.
    Q_ASSERT(!Turns());
    ResampleInBands(part, ScaledSize, StoredWindow(), take);
}

} // namespace Orvinel::SolvaneApp::Imaging
