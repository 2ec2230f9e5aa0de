/*
 * Measures how much of a screen shows a given picture, leaving out the pixels that the desktop
 * draws itself. Furniture() turns two screens into a black and white mask. Compare() skips the
 * pixels set in that mask and judges the rest with Distance(), while Share() tells how much the
 * mask covers.
 */
#include "tests/desktops/ScreenCheck.h"

namespace Orvinel::SolvaneApp::Testing::ScreenCheck {
namespace {

/// The two plain pictures differ by far more than this in every channel.
constexpr int FurnitureTolerance = 40;

// The largest difference of the three channels, so one stray channel is enough to fail a pixel:
// (200, 40, 160) and (40, 190, 90) differ by 160, 150 and 70, which gives 160.
int Distance(QRgb one, QRgb other)
{
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                     std::abs(qBlue(one) - qBlue(other))});
}

// The image must hold 32 bits per pixel, hence the conversions to Format_RGB32 in the callers, and
// must outlive the pointer.
const QRgb* Row(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

} // namespace

QImage Furniture(const QImage& underOne, const QImage& underOther)
{
    const QImage one = underOne.convertToFormat(QImage::Format_RGB32);
    const QImage other = underOther.convertToFormat(QImage::Format_RGB32).scaled(one.size());
    QImage mask(one.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < one.height(); ++y) {
        uchar* masked = mask.scanLine(y);
        for (int x = 0; x < one.width(); ++x)
            masked[x] = Distance(Row(one, y)[x], Row(other, y)[x]) <= FurnitureTolerance ? 255 : 0;
    }
    return mask;
}

double Share(const QImage& furniture)
{
    qsizetype covered = 0;
    // Counts up to the width only, as scan lines may end in padding bytes.
    for (int y = 0; y < furniture.height(); ++y)
        covered += std::count(furniture.constScanLine(y), furniture.constScanLine(y) + furniture.width(), 255);
    return furniture.isNull() ? 0 : double(covered) / (qsizetype(furniture.width()) * furniture.height());
}

Match Compare(const QImage& screen, const QImage& picture, const QImage& furniture)
{
    Match match{.Mismatches = screen.convertToFormat(QImage::Format_RGB32)};
    const QImage expected = picture.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    const QImage mask = furniture.isNull() ? furniture : furniture.scaled(screen.size());
    qsizetype beyond = 0;
    qsizetype shown = 0;
    for (int y = 0; y < screen.height(); ++y) {
        // The non-const scanLine() detaches the copy, so the magenta never reaches the caller's
        // screen.
        auto* seen = reinterpret_cast<QRgb*>(match.Mismatches.scanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if (!mask.isNull() && mask.constScanLine(y)[x] != 0)
                continue;
            ++beyond;
            if (Distance(seen[x], Row(expected, y)[x]) <= Tolerance)
                ++shown;
            else
                seen[x] = qRgb(255, 0, 255);
        }
    }
    // With no pixel left to judge the share is 0, so a mask over the whole screen never passes as
    // a match.
    match.Share = beyond == 0 ? 0 : double(shown) / beyond;
    return match;
}

} // namespace Orvinel::SolvaneApp::Testing::ScreenCheck
