/*
 * Blurs an alpha channel in two passes, along the rows and then down the columns, which gives the
 * same result as a square kernel for far less work. The sums stay in floats between the passes, so
 * rounding happens once.
 */
#include "platform/graphics/Blur.h"

#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// Bounds the work. A text blurred further than this is invisible anyway.
constexpr float LargestDeviation = 100;

std::vector<float> Kernel(float deviation)
{
    const int reach = BlurReach(deviation);
    std::vector<float> weights(2 * reach + 1, 1);
    // A deviation of 1 gives seven weights, with exp(-0.5), about 0.61, beside the middle 1. Zero
    // leaves a single weight and never divides by the deviation.
    for (int offset = 1; offset <= reach; ++offset) {
        const float distance = float(offset) / std::min(deviation, LargestDeviation);
        weights[reach - offset] = weights[reach + offset] = std::exp(-distance * distance / 2);
    }
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);
    for (float& weight : weights)
        weight /= total;
    return weights;
}

void AddWeighted(float* sums, const float* values, float weight, int count)
{
    for (int index = 0; index < count; ++index)
        sums[index] += values[index] * weight;
}

} // namespace

int BlurReach(float deviation)
{
    return deviation > 0 ? int(std::ceil(3 * std::min(deviation, LargestDeviation))) : 0;
}

QImage BlurAlpha(const QImage& bitmap, float deviation)
{
    const std::vector<float> kernel = Kernel(deviation);
    const int reach = BlurReach(deviation);
    const int width = bitmap.width();
    const int height = bitmap.height();

    std::vector<float> across(size_t(width) * height);
    // The margins of `reach` zeros on both sides stand for the transparent surroundings and are
    // never overwritten.
    std::vector<float> row(width + 2 * reach);
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        std::transform(pixels, pixels + width, row.begin() + reach, [](QRgb pixel) { return float(qAlpha(pixel)); });
        for (int tap = 0; tap <= 2 * reach; ++tap)
            AddWeighted(&across[size_t(y) * width], &row[tap], kernel[tap], width);
    }

    QImage result = CreateBitmap(bitmap.size(), QImage::Format_Alpha8);
    for (int y = 0; y < height; ++y) {
        // Starting at a half makes the cast below round to nearest instead of down.
        row.assign(width, 0.5F);
        // Rows outside the bitmap would add nothing, so they are skipped: with a reach of 3, row 0
        // takes rows 0 to 3 with weights 3 to 6.
        for (int from = std::max(y - reach, 0); from <= std::min(y + reach, height - 1); ++from)
            AddWeighted(row.data(), &across[size_t(from) * width], kernel[from - y + reach], width);
        std::transform(row.begin(), row.end(), result.scanLine(y), [](float alpha) { return uchar(alpha); });
    }
    return result;
}

} // namespace Orvinel::SolvaneApp::Platform
