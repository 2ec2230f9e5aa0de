#include "platform/graphics/Jpeg.h"

#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/Resample.h"

#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <vector>

// The first needs <cstdio>, and the second numbers its messages by what the first defines.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace Orvinel::SolvaneApp::Platform::Jpeg {
namespace {

constexpr J_COLOR_SPACE BitmapLayout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
constexpr int ExifMarker = JPEG_APP0 + 1;
constexpr double InchesPerMeter = 1 / 0.0254;

/// Turns the library's errors into exceptions, and with them the warnings after which it would make pixels up.
class Errors : public jpeg_error_mgr {
public:
    Errors()
    {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<Errors*>(codec->err)->m_exit, 1); };
        emit_message = [](j_common_ptr codec, int level) {
            if (level < 0 && static_cast<Errors*>(codec->err)->LosesPixels())
                codec->err->error_exit(codec);
        };
    }

    /// An error leaves the calls by `longjmp`, so they must hold nothing that has a destructor.
    template <typename Codec>
    void Guard(Codec& codec, const auto& calls)
    {
        if (setjmp(m_exit) == 0) {
            calls();
            return;
        }
        if (msg_code == JERR_OUT_OF_MEMORY || msg_code == JERR_NO_BACKING_STORE)
            throw PictureTooLargeException();
        char message[JMSG_LENGTH_MAX];
        format_message(reinterpret_cast<j_common_ptr>(&codec), message);
        throw FormatError(Format("Bad JPEG picture: {0}", QString::fromLatin1(message)));
    }

    bool NeedsEndMarker = true;

private:
    bool LosesPixels() const
    {
        return (msg_code == JWRN_JPEG_EOF && NeedsEndMarker) || msg_code == JWRN_HIT_MARKER
            || msg_code == JWRN_MUST_RESYNC || msg_code == JWRN_HUFF_BAD_CODE || msg_code == JWRN_ARITH_BAD_CODE;
    }

    std::jmp_buf m_exit;
};

/// Print shops' JPEGs hold their inks inverted, as Adobe's programs write them.
void ConvertFromInks(QImage& bitmap)
{
    for (uchar *pixel = bitmap.bits(), *end = pixel + bitmap.sizeInBytes(); pixel != end; pixel += 4) {
        const int key = pixel[3];
        *reinterpret_cast<QRgb*>(pixel) = qRgb(pixel[0] * key / 255, pixel[1] * key / 255, pixel[2] * key / 255);
    }
}

/// Output rows from `First` up to `Last`, for a bitmap whose first line is row `Top`.
struct Rows {
    uchar* Bits;
    qsizetype BytesPerLine;
    int Top;
    int First;
    int Last;

    JSAMPROW Line(JDIMENSION row) const { return Bits + (qsizetype(row) - Top) * BytesPerLine; }
    Rows Part(int first, int last) const
    {
        return {.Bits = Bits, .BytesPerLine = BytesPerLine, .Top = Top, .First = first, .Last = last};
    }
};

/// The output's columns that a decode keeps, before the decoder widens them to its blocks.
struct Columns {
    JDIMENSION Left;
    JDIMENSION Right;
};

/// Below this many pixels a second decoder would gain too little to be worth starting.
constexpr qint64 SplitPixels = qint64(1) << 20;

class Decoder;
/// Makes another decoder of the same content, its header read, and has it do the work given; or empty.
using SecondDecoder = std::function<void(const std::function<void(Decoder&)>&)>;

class Decoder {
public:
    Decoder() { m_codec.err = &m_errors; }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&m_codec); }

    PictureInfo ReadHeader(QByteArrayView content)
    {
        return ReadHeaderFrom(
            [&] { jpeg_mem_src(&m_codec, reinterpret_cast<const uchar*>(content.data()), content.size()); });
    }

    PictureInfo ReadHeader(jpeg_source_mgr* source)
    {
        return ReadHeaderFrom([&] { m_codec.src = source; });
    }

    /// Where a thread of the pool is idle, a second decoder that `beside` makes can make the top of the rows.
    BitmapPart ReadPixels(QSize atLeast, QImage::Format format, QSize scaledSize, QRect window,
                          const SecondDecoder& beside)
    {
        const bool hasInks = m_codec.out_color_space == JCS_CMYK;
        const bool isPacked = !hasInks && format == QImage::Format_RGB888;
        m_codec.out_color_space = hasInks ? JCS_CMYK : isPacked ? JCS_RGB : BitmapLayout;
        m_errors.Guard(m_codec, [&] {
            // A lone Huffman scan says by itself when data is lacking, so it may do without its end marker.
            m_errors.NeedsEndMarker = m_codec.arith_code || jpeg_has_multiple_scans(&m_codec);
            m_codec.scale_denom = 8;
            for (m_codec.scale_num = 1;; ++m_codec.scale_num) {
                jpeg_calc_output_dimensions(&m_codec);
                if (m_codec.scale_num == 8 || OutputSize().expandedTo(atLeast) == OutputSize())
                    break;
            }
        });

        const QSize whole = OutputSize();
        const int bytesPerPixel = isPacked ? 3 : 4;
        if (qint64(whole.width()) * whole.height() > PictureMemoryLimit / 4)
            throw PictureTooLargeException();
        // A progressive picture keeps all its coefficients, whatever the scale. Zero would mean no limit.
        const qint64 wholeBytes = qint64(whole.width()) * whole.height() * bytesPerPixel;
        m_codec.mem->max_memory_to_use = long(std::max<qint64>(PictureMemoryLimit - wholeBytes, 1));

        const QRect kept = window.isEmpty() ? QRect(QPoint(), whole) : ResampledRegion(whole, scaledSize, window);
        // Cut columns are smoothed like the picture's edge where colour is subsampled, so a block more on each side
        // keeps those pixels out of what is kept. Skipped rows leave none such.
        const int margin = m_codec.max_h_samp_factor * DCTSIZE;
        const Columns columns{JDIMENSION(std::max(kept.left() - margin, 0)),
                              JDIMENSION(std::min(kept.right() + 1 + margin, whole.width()))};

        int left = 0;
        m_errors.Guard(m_codec, [&] {
            jpeg_start_decompress(&m_codec);
            left = Crop(columns);
        });
        QImage bitmap =
            CreateBitmap({int(m_codec.output_width), kept.height()}, isPacked ? format : QImage::Format_RGB32);
        const Rows rows{.Bits = bitmap.bits(),
                        .BytesPerLine = bitmap.bytesPerLine(),
                        .Top = kept.top(),
                        .First = kept.top(),
                        .Last = kept.bottom() + 1};

        const int split = SplitRow(rows);
        const auto readTop = [&] {
            beside([&](Decoder& second) { second.ReadBand(*this, columns, rows.Part(rows.First, split)); });
        };
        if (split == rows.First || !TryRunBeside(readTop, [&] { ReadToEnd(rows.Part(split, rows.Last)); }))
            ReadToEnd(rows);

        if (hasInks)
            ConvertFromInks(bitmap);
        CopyDensity(bitmap);
        return {bitmap, {left, kept.top()}, whole};
    }

private:
    /// Has the decoder, started, make only the columns asked for, and returns the first that it makes.
    int Crop(Columns columns)
    {
        if (columns.Left == 0 && columns.Right >= m_codec.output_width)
            return 0;
        JDIMENSION start = columns.Left;
        JDIMENSION width = columns.Right - columns.Left;
        jpeg_crop_scanline(&m_codec, &start, &width);
        return int(start);
    }

    /// Where a second decoder makes the rows above the one returned, while this one skips them; `rows.First` where
    /// this one makes them all. The data of a picture in one scan can only be read in order, from the start, so each
    /// decoder reads it down to the last row that it makes, and this one to the end. Skipping a row still reads its
    /// data, which costs roughly what turning that data into pixels does, so the row is where the two have about as
    /// much to do.
    int SplitRow(const Rows& rows)
    {
        if (m_codec.arith_code || jpeg_has_multiple_scans(&m_codec)
            || qint64(m_codec.output_width) * (rows.Last - rows.First) < SplitPixels)
            return rows.First;
        const int band = m_codec.max_v_samp_factor * m_codec.min_DCT_scaled_size;
        const int split = (int(m_codec.output_height) + rows.First + rows.Last) / 3 / band * band;
        return std::clamp(split, rows.First, rows.Last);
    }

    /// Makes the rows asked for, and reads the rest of the file, which fails where it is damaged or cut short.
    void ReadToEnd(const Rows& rows)
    {
        std::vector<JSAMPLE> unkept(size_t(m_codec.output_width) * m_codec.output_components);
        m_errors.Guard(m_codec, [&] {
            MakeRows(rows);
            // The rows below are still read, though not made into pixels, so that a file cut short or damaged there
            // fails as it would. Skipping to the very end would not read them.
            if (m_codec.output_scanline + 1 < m_codec.output_height)
                jpeg_skip_scanlines(&m_codec, m_codec.output_height - 1 - m_codec.output_scanline);
            JSAMPROW row = unkept.data();
            while (m_codec.output_scanline < m_codec.output_height)
                jpeg_read_scanlines(&m_codec, &row, 1);
        });
    }

    /// Makes the rows asked for just as `first` would, for it to make the others, and stops below them.
    void ReadBand(const Decoder& first, Columns columns, const Rows& rows)
    {
        m_codec.out_color_space = first.m_codec.out_color_space;
        m_codec.scale_num = first.m_codec.scale_num;
        m_codec.scale_denom = first.m_codec.scale_denom;
        m_codec.mem->max_memory_to_use = first.m_codec.mem->max_memory_to_use;
        m_errors.NeedsEndMarker = first.m_errors.NeedsEndMarker;
        m_errors.Guard(m_codec, [&] {
            jpeg_start_decompress(&m_codec);
            Crop(columns);
        });
        if (m_codec.output_width != first.m_codec.output_width)
            throw Exception("The second decoder of a picture makes other columns than the first.");
        m_errors.Guard(m_codec, [&] {
            MakeRows(rows);
            jpeg_abort_decompress(&m_codec);
        });
    }

    /// Skips to the rows asked for, and makes them. Under a guard.
    void MakeRows(const Rows& rows)
    {
        if (rows.First > 0)
            jpeg_skip_scanlines(&m_codec, JDIMENSION(rows.First));
        while (m_codec.output_scanline < JDIMENSION(rows.Last)) {
            JSAMPROW row = rows.Line(m_codec.output_scanline);
            jpeg_read_scanlines(&m_codec, &row, 1);
        }
    }

    PictureInfo ReadHeaderFrom(const auto& setSource)
    {
        m_errors.Guard(m_codec, [&] {
            jpeg_create_decompress(&m_codec);
            setSource();
            jpeg_save_markers(&m_codec, ExifMarker, 0xFFFF);
            jpeg_read_header(&m_codec, TRUE);
        });

        auto orientation = ExifOrientation::Unspecified;
        for (auto* marker = m_codec.marker_list; marker && orientation == ExifOrientation::Unspecified;
             marker = marker->next)
            orientation = ReadExifOrientation({marker->data, qsizetype(marker->data_length)});
        const QSize stored(int(m_codec.image_width), int(m_codec.image_height));
        return {IsTurned(orientation) ? stored.transposed() : stored, orientation, ImageCodec::Jpeg};
    }

    QSize OutputSize() const { return {int(m_codec.output_width), int(m_codec.output_height)}; }

    void CopyDensity(QImage& bitmap) const
    {
        // The units are none, inches and centimetres. A bitmap ignores a density of 0.
        const double unitsPerMeter = m_codec.density_unit == 1 ? InchesPerMeter : m_codec.density_unit == 2 ? 100 : 0;
        const int horizontal = m_codec.X_density;
        const int vertical = m_codec.Y_density;
        bitmap.setDotsPerMeterX(qRound((horizontal ? horizontal : vertical) * unitsPerMeter));
        bitmap.setDotsPerMeterY(qRound((vertical ? vertical : horizontal) * unitsPerMeter));
    }

    Errors m_errors;
    jpeg_decompress_struct m_codec{};
};

/// Feeds the decoder from a file on disk, a piece at a time, from its start. Each source keeps its own place in the
/// file, so that two decoders may read one open file at once.
class FileSource : public jpeg_source_mgr {
public:
    explicit FileSource(const QFile& file)
        : jpeg_source_mgr{}
        , m_file(file)
    {
        if (m_file.handle() < 0)
            throw FileSystemException("read", m_file.fileName(), EBADF);
        init_source = [](j_decompress_ptr) {};
        fill_input_buffer = [](j_decompress_ptr codec) { return Of(codec).Fill(codec); };
        skip_input_data = [](j_decompress_ptr codec, long count) {
            FileSource& source = Of(codec);
            while (count > long(source.bytes_in_buffer)) {
                count -= long(source.bytes_in_buffer);
                source.Fill(codec);
            }
            if (count > 0) {
                source.next_input_byte += count;
                source.bytes_in_buffer -= size_t(count);
            }
        };
        resync_to_restart = jpeg_resync_to_restart;
        term_source = [](j_decompress_ptr) {};
    }

    /// Runs the decoder's calls, and throws the file's own error where reading it failed.
    template <typename Work>
    auto Reading(const Work& work) const
    {
        try {
            return work();
        } catch (const FormatError&) {
            if (m_readError != 0)
                throw FileSystemException("read", m_file.fileName(), m_readError);
            throw;
        }
    }

private:
    static FileSource& Of(j_decompress_ptr codec) { return *static_cast<FileSource*>(codec->src); }

    boolean Fill(j_decompress_ptr codec)
    {
        ssize_t count;
        do
            count = pread(m_file.handle(), m_buffer.data(), m_buffer.size(), m_position);
        while (count < 0 && errno == EINTR);
        if (count < 0) {
            m_readError = errno;
            ERREXIT(codec, JERR_FILE_READ);
        }
        m_position += count;
        next_input_byte = m_buffer.data();
        bytes_in_buffer = size_t(count);
        if (count == 0) {
            // As libjpeg's own sources do at the end: a warning, and an end marker made up.
            WARNMS(codec, JWRN_JPEG_EOF);
            m_buffer[0] = 0xFF;
            m_buffer[1] = JPEG_EOI;
            bytes_in_buffer = 2;
        }
        return TRUE;
    }

    const QFile& m_file;
    off_t m_position = 0;
    int m_readError = 0;
    std::array<JOCTET, 64 * 1024> m_buffer;
};

/// Collects the encoder's output.
struct Destination : jpeg_destination_mgr {
    Destination()
    {
        init_destination = [](j_compress_ptr codec) { static_cast<Destination*>(codec->dest)->Grow(); };
        empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            static_cast<Destination*>(codec->dest)->Grow();
            return TRUE;
        };
        term_destination = [](j_compress_ptr codec) {
            static_cast<Destination*>(codec->dest)->Content.chop(qsizetype(codec->dest->free_in_buffer));
        };
    }

    void Grow()
    {
        const qsizetype filled = Content.size();
        Content.resize(std::max<qsizetype>(2 * filled, 1 << 20));
        next_output_byte = reinterpret_cast<JOCTET*>(Content.data() + filled);
        free_in_buffer = Content.size() - filled;
    }

    QByteArray Content;
};

} // namespace

bool IsJpeg(QByteArrayView content)
{
    return content.startsWith("\xFF\xD8\xFF");
}

PictureInfo ReadProperties(QByteArrayView content)
{
    return Decoder().ReadHeader(content);
}

QImage Decode(QByteArrayView content, QSize atLeast, QImage::Format format)
{
    return DecodePart(content, atLeast, format, {}, {}).Bitmap;
}

BitmapPart DecodePart(QByteArrayView content, QSize atLeast, QImage::Format format, QSize scaledSize, QRect window)
{
    Decoder decoder;
    decoder.ReadHeader(content);
    const SecondDecoder beside = [&](const std::function<void(Decoder&)>& work) {
        Decoder second;
        second.ReadHeader(content);
        work(second);
    };
    return decoder.ReadPixels(atLeast, format, scaledSize, window, beside);
}

struct FileDecoder::Codec {
    explicit Codec(std::unique_ptr<QFile> file)
        : File(std::move(file))
        , Source(*File)
    {
    }

    std::unique_ptr<QFile> File;
    FileSource Source;
    Decoder Decoder;
};

FileDecoder::FileDecoder(std::unique_ptr<QFile> file)
    : m_codec(std::make_unique<Codec>(std::move(file)))
{
    m_properties = m_codec->Source.Reading([&] { return m_codec->Decoder.ReadHeader(&m_codec->Source); });
}

FileDecoder::~FileDecoder() = default;

BitmapPart FileDecoder::DecodePart(QSize atLeast, QImage::Format format, QSize scaledSize, QRect window)
{
    const QFile& file = *m_codec->File;
    const SecondDecoder beside = [&](const std::function<void(Decoder&)>& work) {
        FileSource source(file);
        Decoder second;
        source.Reading([&] {
            second.ReadHeader(&source);
            work(second);
        });
    };
    return m_codec->Source.Reading(
        [&] { return m_codec->Decoder.ReadPixels(atLeast, format, scaledSize, window, beside); });
}

struct Encoder::Codec {
    Errors Failures;
    Destination Output;
    jpeg_compress_struct Compress{.err = &Failures};

    Codec() = default;
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() { jpeg_destroy_compress(&Compress); }
};

Encoder::Encoder(QSize size, int quality, int dotsPerMeterX, int dotsPerMeterY)
    : m_codec(std::make_unique<Codec>())
{
    jpeg_compress_struct& codec = m_codec->Compress;
    m_codec->Failures.Guard(codec, [&] {
        jpeg_create_compress(&codec);
        codec.dest = &m_codec->Output;
        codec.image_width = size.width();
        codec.image_height = size.height();
        codec.input_components = 4;
        codec.in_color_space = BitmapLayout;
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, quality, TRUE);
        codec.density_unit = 1;
        codec.X_density = qRound(dotsPerMeterX / InchesPerMeter);
        codec.Y_density = qRound(dotsPerMeterY / InchesPerMeter);
        jpeg_start_compress(&codec, TRUE);
    });
}

Encoder::~Encoder() = default;

void Encoder::Write(const QImage& rows)
{
    Q_ASSERT(rows.depth() == 32 && rows.width() == int(m_codec->Compress.image_width));
    jpeg_compress_struct& codec = m_codec->Compress;
    m_codec->Failures.Guard(codec, [&] {
        for (int y = 0; y < rows.height(); ++y) {
            auto* row = const_cast<JSAMPROW>(rows.constScanLine(y));
            jpeg_write_scanlines(&codec, &row, 1);
        }
    });
}

QByteArray Encoder::Finish()
{
    jpeg_compress_struct& codec = m_codec->Compress;
    if (codec.next_scanline < codec.image_height)
        throw Exception("The picture is not whole, so it cannot be encoded.");
    m_codec->Failures.Guard(codec, [&] { jpeg_finish_compress(&codec); });
    return std::move(m_codec->Output.Content);
}

QByteArray Encode(const QImage& bitmap, int quality)
{
    Encoder encoder(bitmap.size(), quality, bitmap.dotsPerMeterX(), bitmap.dotsPerMeterY());
    encoder.Write(bitmap);
    return encoder.Finish();
}

} // namespace Orvinel::SolvaneApp::Platform::Jpeg
