/*
 * Paints an overlay's text and its halo onto a small layer of their own, then lays that layer on
 * the picture. The text layout works in the picture's coordinates, and the layer's offset converts
 * between these and its own, so that a layer rendered once can be drawn on several bands of rows.
 */
#include "imaging/processing/TextOverlay.h"

#include "imaging/processing/TextLayout.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Blur.h"

#include <QPainter>

namespace Orvinel::SolvaneApp::Imaging {

using namespace Platform;

namespace {

void PaintText(QImage& layer, const TextLayout& layout, QColor color)
{
    QPainter painter(&layer);
    painter.translate(-layer.offset());
    painter.setPen(color);
    layout.Draw(painter);
}

/// Fills the empty layer with a halo, which has no offset from the text.
void PaintShadow(QImage& layer, const TextLayout& layout, const PictureTextOverlayOptions& options)
{
    // Only the alpha of this text is used, so its colour does not matter.
    PaintText(layer, layout, Qt::black);
    const QImage halo = BlurAlpha(layer, options.ShadowAmount);
    layer.fill(options.ShadowColor);
    QPainter painter(&layer);
    // Multiplies the colour's alpha by the halo's: a half-transparent colour under half a halo
    // keeps a quarter.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, halo);
}

} // namespace

QImage RenderTextLayer(const TextLayout& layout, QSize pictureSize, const PictureTextOverlayOptions& options)
{
    // Italics and accents hang over their line's edges.
    const double padding = options.FontSize / 2.0 + (options.HasShadowEffect ? BlurReach(options.ShadowAmount) : 0);
    const QRectF reach = layout.Extent() + (QMarginsF() + padding);
    const QRect area = reach.intersected({QPointF(), pictureSize}).toAlignedRect();
    if (area.isEmpty())
        return {};

    QImage layer = CreateBitmap(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setOffset(area.topLeft());
    layer.fill(Qt::transparent);
    if (options.HasShadowEffect)
        PaintShadow(layer, layout, options);
    // Comes after the shadow, which refills the whole layer and would wipe the text out.
    PaintText(layer, layout, options.FontColor);
    return layer;
}

void DrawTextLayer(QImage& bitmap, const QImage& layer, int top)
{
    // A layer at row 700 lands on row 100 of a band that starts at 600.
    QPainter(&bitmap).drawImage(layer.offset() - QPoint(0, top), layer);
}

void DrawText(QImage& picture, const PictureTextOverlayOptions& options)
{
    if (TextLayout::HasAnythingToDraw(options))
        DrawTextLayer(picture, RenderTextLayer(TextLayout(picture.size(), options), picture.size(), options));
}

} // namespace Orvinel::SolvaneApp::Imaging
