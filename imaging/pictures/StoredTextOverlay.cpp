/*
 * Joins the caller's text with the font, alignment, colour and shadow settings stored for one
 * target, giving the options from which the overlay is drawn.
 */
#include "imaging/pictures/StoredTextOverlay.h"

#include "data/settings/Settings.h"

namespace Orvinel::SolvaneApp::Imaging {

PictureTextOverlayOptions StoredTextOverlay(Data::PersonalizationTarget target, const QString& text)
{
    const Data::PictureOverlaySettings& overlay = Data::Settings::PictureOverlaySettings();
    // Only the text comes from the caller. Each style value is looked up by the same target, so
    // the two targets can differ in style.
    return {.TextToIncrust = text,
            .FontFamily = overlay.FontFamily(target),
            .FontSize = overlay.FontSize(target),
            .FontStyle = overlay.FontStyle(target),
            .FontWeight = overlay.FontWeight(target),
            .TextAlignment = overlay.TextAlignment(target),
            .TextThickness = overlay.TextThickness(target),
            .FontColor = overlay.FontColor(target),
            .HasShadowEffect = overlay.HasShadowEffect(target),
            .ShadowAmount = overlay.ShadowAmount(target),
            .ShadowColor = overlay.ShadowColor(target)};
}

} // namespace Orvinel::SolvaneApp::Imaging
