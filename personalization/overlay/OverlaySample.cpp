/*
 * Draws sample text onto a transparent picture twice as wide as needed, then cuts out the middle,
 * so that the line-break limit equals the returned width.
 */
#include "personalization/overlay/OverlaySample.h"

#include "imaging/processing/TextOverlay.h"
#include "platform/base/Async.h"

#include <algorithm>

namespace Orvinel::SolvaneApp::App {

QImage DrawOverlaySample(Imaging::PictureTextOverlayOptions look, QSize room)
{
    if (room.isEmpty())
        return {};

    look.TextAlignment = Data::TextAlignment::MiddleCenter;
    look.FontSize = std::clamp(look.FontSize, 1.0F, 500.0F);
    const QSizeF needed = QSizeF(9, 2) * look.FontSize;
    // With a room of 300 × 100 and a font size of 60, the text needs 540 × 120; the larger factor,
    // 1.8, gives 540 × 180.
    const QSize size = room * std::max({1.0, needed.width() / room.width(), needed.height() / room.height()});

    // A centred text breaks its lines at half the picture's width.
    QImage picture(2 * size.width(), size.height(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    try {
        Imaging::DrawText(picture, look);
    } catch (const std::exception& error) {
        PrintFailure(error);
    }
    return picture.copy({{size.width() / 2, 0}, size});
}

} // namespace Orvinel::SolvaneApp::App
