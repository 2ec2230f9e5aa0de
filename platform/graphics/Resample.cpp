#include "platform/graphics/Resample.h"

#include "platform/base/Async.h"
#include "platform/graphics/Bitmap.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Orvinel::SolvaneApp::Platform {
namespace {

// Weights are 256ths, so that a weighted sum of bytes fits 16 bits and vector registers take many at a time.
constexpr int WeightBits = 8;
constexpr int WholeWeight = 1 << WeightBits;
/// Rows of the result made by one thread at a time: enough to be worth handing over.
constexpr int RowsPerBand = 128;
/// Rows of a band that `ResampleInBands` shares out, which is as few as are still worth handing over.
constexpr int RowsPerPart = 16;

/// For each pixel along one axis of the result: the first source pixel that it covers, and the weights from there on.
struct Coverage {
    Coverage(int sourceLength, int scaledLength, int start, int length)
    {
        const double step = double(sourceLength) / scaledLength;
        const double reach = std::max(step, 1.0);
        Taps = std::min(int(std::ceil(reach)) + 1, sourceLength);
        First.reserve(length);
        Weights.reserve(size_t(length) * Taps);
        for (int index = start; index < start + length; ++index) {
            const double from = std::max(std::min((index + 0.5) * step - reach / 2, sourceLength - reach), 0.0);
            const int first = std::min(int(from), sourceLength - Taps);
            First.push_back(first);
            // Rounding the running total, not each share, makes the weights add up exactly.
            for (int tap = 0, given = 0; tap < Taps; ++tap) {
                const int total = qRound(std::clamp((first + tap + 1 - from) / reach, 0.0, 1.0) * WholeWeight);
                Weights.push_back(quint16(total - std::exchange(given, total)));
            }
        }
    }

    int Taps;
    std::vector<int> First;
    std::vector<quint16> Weights;
};

/// Blends source rows into one, whose `count` channels stay 16 bits wide for the second step.
void BlendRows(const uchar* source, qsizetype stride, const quint16* weights, int taps, std::vector<quint16>& row,
               size_t count)
{
    quint16* const sums = row.data();
    std::fill_n(sums, count, WholeWeight / 2);
    for (int tap = 0; tap < taps; ++tap, source += stride) {
        if (const quint16 weight = weights[tap]) {
            for (size_t index = 0; index < count; ++index)
                sums[index] += source[index] * weight;
        }
    }
    for (size_t index = 0; index < count; ++index)
        sums[index] >>= WeightBits;
}

/// Works on a pixel's four channels at once, as the quarters of one 64-bit number. A pixel of `Channels` 3 is red,
/// green and blue, and the fourth quarter, which holds the next pixel's red, is dropped: its carries only leave the
/// top.
template <int Channels, int Taps>
void BlendColumns(const quint16* row, const Coverage& columns, QRgb* result)
{
    const quint16* weight = columns.Weights.data();
    const int origin = columns.First.front();
    const int taps = Taps > 0 ? Taps : columns.Taps;
    for (const int first : columns.First) {
        const quint16* channels = row + Channels * qsizetype(first - origin);
        quint64 sum = 0x0001'0001'0001'0001 * (WholeWeight / 2);
        for (int tap = 0; tap < taps; ++tap, channels += Channels) {
            quint64 pixel;
            std::memcpy(&pixel, channels, sizeof pixel);
            sum += pixel * *weight++;
        }
        sum = (sum >> WeightBits) & 0x00FF'00FF'00FF'00FF;
        if constexpr (Channels == 3) {
            static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the first channel is the lowest quarter");
            *result++ = qRgb(int(sum & 0xFF), int(sum >> 16 & 0xFF), int(sum >> 32 & 0xFF));
        } else {
            sum = (sum | sum >> 8) & 0x0000'FFFF'0000'FFFF;
            *result++ = QRgb(sum | sum >> 16);
        }
    }
}

/// A count of taps known to the compiler unrolls the loop over them: two when enlarging, three when reducing by up to
/// half, as a display's fit mostly does.
template <int Channels>
void BlendColumns(const quint16* row, const Coverage& columns, QRgb* result)
{
    if (columns.Taps == 2)
        BlendColumns<Channels, 2>(row, columns, result);
    else if (columns.Taps == 3)
        BlendColumns<Channels, 3>(row, columns, result);
    else
        BlendColumns<Channels, 0>(row, columns, result);
}

/// Makes the rows of a part's window at a scale, each on its own.
class Resampler {
public:
    Resampler(const BitmapPart& part, QSize scaledSize, QRect window)
        : m_part(part)
        , m_isPacked(part.Bitmap.format() == QImage::Format_RGB888)
        , m_columns(part.WholeSize.width(), scaledSize.width(), window.x(), window.width())
        , m_rows(part.WholeSize.height(), scaledSize.height(), window.y(), window.height())
        , m_width(window.width())
    {
        Q_ASSERT(part.Bitmap.depth() == 32 || m_isPacked);
        Q_ASSERT(part.Covered().contains(ResampledRegion(part.WholeSize, scaledSize, window)));
    }

    /// A bitmap for `height` rows of the result.
    QImage CreateResult(int height) const
    {
        const QImage& bitmap = m_part.Bitmap;
        QImage result = CreateBitmap({m_width, height}, m_isPacked ? QImage::Format_RGB32 : bitmap.format());
        result.setDotsPerMeterX(bitmap.dotsPerMeterX());
        result.setDotsPerMeterY(bitmap.dotsPerMeterY());
        return result;
    }

    /// Rows `from` to `to` of the result, written from `lines` on.
    void MakeRows(int from, int to, uchar* lines, qsizetype stride) const
    {
        const QImage& bitmap = m_part.Bitmap;
        const int channels = m_isPacked ? 3 : 4;
        const qsizetype left = m_columns.First.front();
        const size_t count = channels * (m_columns.First.back() + m_columns.Taps - left);
        // The last pixel of three channels is read as four.
        std::vector<quint16> row(count + 1);
        for (int y = from; y < to; ++y, lines += stride) {
            const uchar* source = bitmap.constScanLine(m_rows.First[y] - m_part.Origin.y());
            BlendRows(source + channels * (left - m_part.Origin.x()), bitmap.bytesPerLine(),
                      &m_rows.Weights[size_t(y) * m_rows.Taps], m_rows.Taps, row, count);
            auto* line = reinterpret_cast<QRgb*>(lines);
            if (m_isPacked)
                BlendColumns<3>(row.data(), m_columns, line);
            else
                BlendColumns<4>(row.data(), m_columns, line);
        }
    }

private:
    const BitmapPart& m_part;
    bool m_isPacked;
    Coverage m_columns;
    Coverage m_rows;
    int m_width;
};

} // namespace

QImage Resample(const QImage& bitmap, QSize scaledSize, QRect window)
{
    return Resample(BitmapPart{bitmap, {}, bitmap.size()}, scaledSize, window);
}

QImage Resample(const BitmapPart& part, QSize scaledSize, QRect window)
{
    const QImage& bitmap = part.Bitmap;
    const bool isPacked = bitmap.format() == QImage::Format_RGB888;
    if (scaledSize == part.WholeSize) {
        const QRect kept = window.translated(-part.Origin);
        return kept == bitmap.rect() && !isPacked ? bitmap : ToBitmap(bitmap.copy(kept));
    }

    const Resampler resampler(part, scaledSize, window);
    QImage result = resampler.CreateResult(window.height());
    // Each row of the result is made on its own, so bands of them are made at once.
    const int height = window.height();
    const int bands = std::clamp(height / RowsPerBand, 1, QThread::idealThreadCount());
    uchar* const lines = result.bits();
    const qsizetype stride = result.bytesPerLine();
    RunInParts(bands, [&](int band) {
        const int from = height * band / bands;
        resampler.MakeRows(from, height * (band + 1) / bands, lines + from * stride, stride);
    });
    return result;
}

void ResampleInBands(const BitmapPart& part, QSize scaledSize, QRect window,
                     const std::function<void(const QImage& band)>& take)
{
    const int height = window.height();
    if (scaledSize == part.WholeSize) {
        for (int from = 0; from < height; from += RowsPerBand)
            take(Resample(part, scaledSize,
                          {window.x(), window.y() + from, window.width(), std::min(RowsPerBand, height - from)}));
        return;
    }

    const Resampler resampler(part, scaledSize, window);
    QImage band = resampler.CreateResult(std::min(RowsPerBand, height));
    for (int from = 0; from < height; from += RowsPerBand) {
        const int rows = std::min(RowsPerBand, height - from);
        // A band is small, so its rows are shared out in smaller runs.
        const int parts = std::clamp(rows / RowsPerPart, 1, QThread::idealThreadCount());
        // Once for all the parts: a band that the caller kept is copied here, not on each of their threads.
        uchar* const lines = band.bits();
        const qsizetype stride = band.bytesPerLine();
        RunInParts(parts, [&](int part) {
            const int first = rows * part / parts;
            resampler.MakeRows(from + first, from + rows * (part + 1) / parts, lines + first * stride, stride);
        });
        take(rows == band.height() ? band : band.copy(0, 0, band.width(), rows));
    }
}

QRect ResampledRegion(QSize size, QSize scaledSize, QRect window)
{
    if (scaledSize == size)
        return window;
    const Coverage columns(size.width(), scaledSize.width(), window.x(), window.width());
    const Coverage rows(size.height(), scaledSize.height(), window.y(), window.height());
    // The first pixels along each axis never decrease, so the ends bound them.
    return QRect(QPoint(columns.First.front(), rows.First.front()),
                 QPoint(columns.First.back() + columns.Taps - 1, rows.First.back() + rows.Taps - 1));
}

} // namespace Orvinel::SolvaneApp::Platform
