/*
 * Decodes and encodes JPEG XR with jxrlib, whose objects are C structs with function pointers and
 * status codes. Decoding reads from a memory stream and goes through decoder, pixel format and
 * converter to one copy into the caller's buffer. Encoding brings the image into one of two byte
 * layouts and writes through `ByteArrayStream` into a growing `QByteArray`. In both, a scope guard
 * releases what was created on every way out, so a handle must stay null until its creation
 * succeeds. Whether there is alpha chooses the pixel format and the alpha mode together, and the
 * two must agree.
 */
#include "platform/base/Exceptions.h"
#include "platform/graphics/PictureInfo.h"
#include "platform/module/ModuleLibraries.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstring>
#include <vector>

// Last, since it defines `min` and `max` as macros, which go again at once.
// clang-format off
#include <JXRGlue.h>
#undef min
#undef max
// clang-format on

namespace Orvinel::SolvaneApp::Platform {
namespace {

constexpr double InchesPerMeter = 1 / 0.0254;

/// Stands for a `QByteArray` where jxrlib asks for a stream to write to.
struct ByteArrayStream {
    WMPStream Stream{};
    QByteArray* Bytes = nullptr;
    size_t Position = 0;

    explicit ByteArrayStream(QByteArray& bytes)
        : Bytes(&bytes)
    {
        // The callbacks find their object through this pointer, so the object must not be copied
        // or moved, and must outlive the encoder.
        Stream.state.pvObj = this;
        Stream.Close = [](WMPStream** stream) {
            *stream = nullptr;
            return ERR(WMP_errSuccess);
        };
        Stream.EOS = [](WMPStream* stream) { return Bool(Of(stream).Position >= size_t(Of(stream).Bytes->size())); };
        Stream.Read = [](WMPStream* stream, void* data, size_t length) {
            ByteArrayStream& self = Of(stream);
            // A read past the end fails whole instead of giving fewer bytes.
            if (self.Position + length > size_t(self.Bytes->size()))
                return ERR(WMP_errFileIO);
            std::memcpy(data, self.Bytes->constData() + self.Position, length);
            self.Position += length;
            return ERR(WMP_errSuccess);
        };
        Stream.Write = [](WMPStream* stream, const void* data, size_t length) {
            ByteArrayStream& self = Of(stream);
            // The array grows only by what is missing: 8 bytes at position 4 of a 10-byte array
            // make it 12, and the first 6 overwrite what was there.
            if (self.Position + length > size_t(self.Bytes->size()))
                self.Bytes->resize(qsizetype(self.Position + length));
            std::memcpy(self.Bytes->data() + self.Position, data, length);
            self.Position += length;
            return ERR(WMP_errSuccess);
        };
        Stream.SetPos = [](WMPStream* stream, size_t position) {
            Of(stream).Position = position;
            return ERR(WMP_errSuccess);
        };
        Stream.GetPos = [](WMPStream* stream, size_t* position) {
            *position = Of(stream).Position;
            return ERR(WMP_errSuccess);
        };
    }

    static ByteArrayStream& Of(WMPStream* stream) { return *static_cast<ByteArrayStream*>(stream->state.pvObj); }
};

bool HasAlpha(const PKPixelFormatGUID& format)
{
    PKPixelInfo info{};
    info.pGUIDPixFmt = &format;
    // A format that jxrlib does not know counts as opaque.
    return !Failed(PixelFormatLookup(&info, LOOKUP_FORWARD)) && (info.grBit & PK_pixfmtHasAlpha) != 0;
}

} // namespace

LoadedLibraries::JpegXrOutcome ModuleLibraries::DecodeJpegXr(QByteArrayView content, uchar* pixels, QSize size) const
{
    // jxrlib takes a writable buffer, although it only reads it.
    std::vector<char> copy(content.begin(), content.end());
    WMPStream* stream = nullptr;
    PKImageDecode* decoder = nullptr;
    PKFormatConverter* converter = nullptr;
    const auto release = qScopeGuard([&] {
        // In reverse order of creation: the converter uses the decoder, and the decoder the
        // stream.
        if (converter)
            converter->Release(&converter);
        if (decoder)
            decoder->Release(&decoder);
        if (stream)
            CloseWS_Memory(&stream);
    });

    if (Failed(CreateWS_Memory(&stream, copy.data(), copy.size())) || Failed(PKImageDecode_Create_WMP(&decoder))
        || Failed(decoder->Initialize(decoder, stream)))
        return JpegXrOutcome::Damaged;
    // Leaves closing the stream to the guard, so that it is closed once.
    decoder->fStreamOwner = 0;
    // The container's orientation is reported with the properties, and undone by the fitting like EXIF's.
    decoder->WMP.fOrientationFromContainer = 0;
    decoder->WMP.wmiI.oOrientation = O_NONE;

    I32 width = 0;
    I32 height = 0;
    PKPixelFormatGUID source{};
    // The picture must have exactly the size that `pixels` was made for, since the copy goes by
    // the picture's own width and height.
    if (Failed(decoder->GetSize(decoder, &width, &height)) || QSize(width, height) != size
        || Failed(decoder->GetPixelFormat(decoder, &source)))
        return JpegXrOutcome::Damaged;

    const bool transparent = HasAlpha(source);
    // Colour and alpha both; left alone, the planes are decoded one without the other.
    decoder->WMP.wmiSCP.uAlphaMode = transparent ? 2 : 0;
    if (Failed(PKCodecFactory_CreateFormatConverter(&converter))
        || Failed(converter->Initialize(converter, decoder, nullptr,
                                        transparent ? GUID_PKPixelFormat32bppBGRA : GUID_PKPixelFormat24bppBGR)))
        return JpegXrOutcome::UnsupportedFormat;

    const PKRect whole{0, 0, width, height};
    if (Failed(converter->Copy(converter, &whole, pixels, U32(width) * 4)))
        return JpegXrOutcome::Damaged;
    return transparent ? JpegXrOutcome::Transparent : JpegXrOutcome::Opaque;
}

QByteArray ModuleLibraries::EncodeJpegXr(const QImage& bitmap, int quality) const
{
    const bool transparent = bitmap.hasAlphaChannel();
    // In memory on a little-endian machine these are B G R A and B G R, the orders of the two
    // jxrlib formats set below.
    const QImage pixels = bitmap.convertToFormat(transparent ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    if (pixels.isNull())
        throw PictureTooLargeException();

    QByteArray encoded;
    ByteArrayStream output(encoded);
    PKImageEncode* encoder = nullptr;
    // Declared after `output`, so the encoder goes while its stream still exists.
    const auto release = qScopeGuard([&] {
        if (encoder)
            encoder->Release(&encoder);
    });

    CWMIStrCodecParam parameters{};
    // 1 is lossless; past about 120 the blocks show. JPEG's 90 comes out as 13.
    parameters.uiDefaultQPIndex = U8(1 + (100 - std::clamp(quality, 1, 100)) * 6 / 5);
    // Alpha stays lossless whatever the quality.
    parameters.uiDefaultQPIndexAlpha = 1;
    parameters.cfColorFormat = YUV_444;
    parameters.bdBitDepth = BD_LONG;
    parameters.bfBitstreamFormat = FREQUENCY;
    parameters.olOverlap = OL_ONE;
    parameters.sbSubband = SB_ALL;
    parameters.uAlphaMode = transparent ? 2 : 0;

    // 3780 dots per metre come to about 96 dots per inch, which also stands in where the image
    // gives no resolution.
    const float dotsPerInchX = float(bitmap.dotsPerMeterX() / InchesPerMeter);
    const float dotsPerInchY = float(bitmap.dotsPerMeterY() / InchesPerMeter);
    // The rows are passed with `bytesPerLine`, because QImage pads them to 4 bytes: 5 pixels of 3
    // bytes take 16, not 15.
    if (Failed(PKImageEncode_Create_WMP(&encoder))
        || Failed(encoder->Initialize(encoder, &output.Stream, &parameters, sizeof parameters))
        || Failed(
            encoder->SetPixelFormat(encoder, transparent ? GUID_PKPixelFormat32bppBGRA : GUID_PKPixelFormat24bppBGR))
        || Failed(encoder->SetSize(encoder, pixels.width(), pixels.height()))
        || Failed(
            encoder->SetResolution(encoder, dotsPerInchX > 0 ? dotsPerInchX : 96, dotsPerInchY > 0 ? dotsPerInchY : 96))
        || Failed(encoder->WritePixels(encoder, U32(pixels.height()), const_cast<uchar*>(pixels.constBits()),
                                       U32(pixels.bytesPerLine()))))
        throw Exception("Cannot encode the picture as JPEG XR.");
    return encoded;
}

} // namespace Orvinel::SolvaneApp::Platform
