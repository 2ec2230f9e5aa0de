#pragma once

#include <QImage>

namespace Orvinel::SolvaneApp::Testing {

/// Whether a screen shows a picture everywhere but under the desktop's own furniture: its panels, icons and title bars.
namespace ScreenCheck {

/// How far a pixel's channels may stray from the picture's and still show it. Every desktop tried draws the picture at
/// its own size, and once settled strays by 1 at most; a desktop that scaled it by half again, pixel by pixel, would
/// keep 99.4% of the pixels within 8. A fade between two pictures strays further.
inline constexpr int Tolerance = 8;
/// The share of the pixels beyond the furniture that must show the picture.
inline constexpr double Required = 0.99;

/// The pixels that stay alike on two screens, each showing another plain picture, are the desktop's own. White in the
/// mask, the rest black.
QImage Furniture(const QImage& underOne, const QImage& underOther);

/// The share of the screen that the furniture covers.
double Share(const QImage& furniture);

struct Match {
    /// Of the pixels beyond the furniture.
    double Share = 0;
    /// The screen with those pixels that do not show the picture painted magenta.
    QImage Mismatches;
};

/// Compares the screen with the picture scaled to it. A null furniture mask leaves the whole screen to the picture.
Match Compare(const QImage& screen, const QImage& picture, const QImage& furniture = {});

} // namespace ScreenCheck
} // namespace Orvinel::SolvaneApp::Testing
