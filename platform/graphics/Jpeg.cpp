#include "platform/graphics/Jpeg.h"

#include "platform/base/Text.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/Resample.h"

#include <QFile>

#include <array>
#include <csetjmp>
#include <cstdio>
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

    BitmapPart ReadPixels(QSize atLeast, QImage::Format format, QSize scaledSize, QRect window)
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
        const auto left = JDIMENSION(std::max(kept.left() - margin, 0));
        const auto right = JDIMENSION(std::min(kept.right() + 1 + margin, whole.width()));

        QImage bitmap;
        QPoint origin(0, kept.top());
        std::vector<JSAMPLE> unkept;
        m_errors.Guard(m_codec, [&] {
            jpeg_start_decompress(&m_codec);
            if (left > 0 || right < m_codec.output_width) {
                JDIMENSION start = left;
                JDIMENSION width = right - left;
                jpeg_crop_scanline(&m_codec, &start, &width);
                origin.setX(int(start));
            }
            if (kept.top() > 0)
                jpeg_skip_scanlines(&m_codec, JDIMENSION(kept.top()));
        });
        bitmap = CreateBitmap({int(m_codec.output_width), kept.height()}, isPacked ? format : QImage::Format_RGB32);
        unkept.resize(size_t(m_codec.output_width) * m_codec.output_components);
        const auto last = JDIMENSION(kept.bottom() + 1);
        m_errors.Guard(m_codec, [&] {
            JSAMPROW row = nullptr;
            while (m_codec.output_scanline < last) {
                row = bitmap.scanLine(int(m_codec.output_scanline) - kept.top());
                jpeg_read_scanlines(&m_codec, &row, 1);
            }
            // The rows below are still read, though not made into pixels, so that a file cut short or damaged there
            // fails as it would. Skipping to the very end would not read them.
            if (m_codec.output_scanline + 1 < m_codec.output_height)
                jpeg_skip_scanlines(&m_codec, m_codec.output_height - 1 - m_codec.output_scanline);
            row = unkept.data();
            while (m_codec.output_scanline < m_codec.output_height)
                jpeg_read_scanlines(&m_codec, &row, 1);
        });
        if (hasInks)
            ConvertFromInks(bitmap);
        CopyDensity(bitmap);
        return {bitmap, origin, whole};
    }

private:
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

/// Feeds the decoder from a file, a piece at a time.
class FileSource : public jpeg_source_mgr {
public:
    /// From the start of the file, which is open.
    explicit FileSource(std::unique_ptr<QFile> file)
        : jpeg_source_mgr{}
        , m_file(std::move(file))
    {
        if (!m_file->seek(0))
            throw FileSystemException("read", m_file->fileName(), EIO);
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
                throw FileSystemException("read", m_file->fileName(), m_readError);
            throw;
        }
    }

private:
    static FileSource& Of(j_decompress_ptr codec) { return *static_cast<FileSource*>(codec->src); }

    boolean Fill(j_decompress_ptr codec)
    {
        const qint64 count = m_file->read(reinterpret_cast<char*>(m_buffer.data()), qint64(m_buffer.size()));
        if (count < 0) {
            m_readError = EIO;
            ERREXIT(codec, JERR_FILE_READ);
        }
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

    std::unique_ptr<QFile> m_file;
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
    return decoder.ReadPixels(atLeast, format, scaledSize, window);
}

struct FileDecoder::Codec {
    explicit Codec(std::unique_ptr<QFile> file)
        : Source(std::move(file))
    {
    }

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
    return m_codec->Source.Reading([&] { return m_codec->Decoder.ReadPixels(atLeast, format, scaledSize, window); });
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
