#pragma once

#include "imaging/processing/PictureOptimizeOptions.h"

#include <QRectF>
#include <QTextLayout>

namespace Orvinel::SolvaneApp::Imaging {

/// An overlay's text, broken into balanced lines and placed on a picture. Use it on the thread that made it.
class TextLayout {
public:
    /// Whether there is a text, and a place for it.
    static bool HasAnythingToDraw(const PictureTextOverlayOptions& options);

    /// Needs something to draw, and a `QGuiApplication` for the fonts.
    TextLayout(QSize pictureSize, const PictureTextOverlayOptions& options);

    /// The box in which the lines are aligned.
    QRectF Box() const { return m_box; }
    /// What the lines take up of the picture. A long word or many lines reach beyond the box.
    QRectF Extent() const;

    /// Draws with the painter's pen, in the picture's coordinates.
    void Draw(QPainter& painter) const;

private:
    void BreakLines(double width);
    bool EndsWithShortLine() const;
    double BreakBalancedLines(double fullWidth);

    QTextLayout m_layout;
    QRectF m_box;
    QPointF m_origin;
};

} // namespace Orvinel::SolvaneApp::Imaging
