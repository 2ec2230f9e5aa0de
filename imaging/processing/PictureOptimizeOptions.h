#pragma once

#include "core/Application.h"
#include "data/Enums.h"

#include <QColor>
#include <QMarginsF>
#include <QSize>
#include <QString>

#include <optional>

namespace Orvinel::SolvaneApp::Imaging {

/// A text to draw on a fitted picture. Lengths are pixels of that picture.
struct PictureTextOverlayOptions {
    QString TextToIncrust;
    /// A family that is not installed gives way to this default, for which fontconfig chooses a stand-in.
    QString FontFamily = Core::Application::DefaultOverlayFontFamily;
    float FontSize = 24;
    Data::FontStyle FontStyle = Data::FontStyle::Normal;
    Data::FontWeight FontWeight = Data::FontWeight::Normal;
    Data::TextAlignment TextAlignment = Data::TextAlignment::BottomRight;
    QMarginsF TextThickness{90, 60, 90, 160};
    QColor FontColor = Qt::white;
    bool HasShadowEffect = true;
    /// The standard deviation of the shadow's blur.
    float ShadowAmount = 2;
    QColor ShadowColor = Qt::black;

    bool operator==(const PictureTextOverlayOptions&) const = default;
};

/// One rendering of a picture.
struct PictureOptimizeOptions {
    /// An empty size leaves the picture at its own.
    QSize Size;
    Data::PictureFitOption Fit = Data::PictureFitOption::Fill;
    /// The colour of the bands that a fit leaves. They are opaque whatever its alpha.
    QColor FillColor = Qt::black;
    std::optional<PictureTextOverlayOptions> TextOverlay;
};

} // namespace Orvinel::SolvaneApp::Imaging
