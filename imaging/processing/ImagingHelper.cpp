#include "imaging/processing/ImagingHelper.h"

#include "core/Device.h"
#include "core/http/HttpHelper.h"
#include "core/telemetry/ReportedTexts.h"
#include "core/telemetry/Telemetry.h"
#include "data/PictureFits.h"
#include "imaging/processing/FitTransform.h"
#include "imaging/processing/SharedDecode.h"
#include "imaging/processing/TextLayout.h"
#include "imaging/processing/TextOverlay.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Codecs.h"
#include "platform/graphics/Jpeg.h"
#include "platform/storage/AtomicFile.h"

#include <QFileInfo>
#include <QPainter>

namespace Orvinel::SolvaneApp::Imaging::ImagingHelper {

using namespace Core;
using namespace Platform;

namespace {

constexpr char ImageUrlKey[] = "ImageUri"; // a report key, spelt as reports always had it

/// Not every picture is published in these sizes.
bool IsLargeFormat(QSize size)
{
    return size == QSize(3840, 2160) || size == QSize(1920, 1200);
}

/// Stretched to the size, unless that is empty.
QImage DecodeUpright(const QByteArray& content, QSize size = {})
{
    const auto transform = TransformFor(ReadPictureInfo(content), size, Data::PictureFitOption::Stretch, false);
    return transform.Apply(DecodeImage(content, transform.ScaledSize));
}

/// Upright and unresampled, at the smallest scale at which the codec can give at least the size, upright.
QImage DecodeUprightAtLeast(const QByteArray& content, QSize atLeast)
{
    const PictureInfo info = ReadPictureInfo(content);
    FitTransform transform = TransformFor(info, {}, Data::PictureFitOption::Stretch, false);
    const QImage bitmap = DecodeImage(content, IsTurned(info.Orientation) ? atLeast.transposed() : atLeast);
    transform.ScaledSize = bitmap.size();
    return transform.Apply(bitmap);
}

QCoro::Task<QByteArray> EncodeForSharingAsync(QImage image, QSize size)
{
    if (image.isNull())
        throw InvalidArgument("image");
    co_return co_await RunOnPool([&] {
        constexpr int BestQuality = 100;
        QImage bitmap = FitTransform{size}.Apply(ToBitmap(image));
        SetDrawingDensity(bitmap);
        return EncodeImage(bitmap, ImageCodec::Jpeg, BestQuality);
    });
}

/// A picture on its way to the destination.
struct Rendering {
    QImage Bitmap;
    ImageCodec Codec = ImageCodec::Jpeg;
    /// Set as soon as it is known, for the reports.
    QRect Bounds;
    /// The file itself, where the fitted picture went straight into it. `Bitmap` is null then.
    QByteArray Encoded;
};

void AddSize(Properties& properties, QSize size)
{
    properties.Set("PictureSize.IsEmpty", ToText(size.isEmpty()));
    properties.Set("PictureSize.Width", ToText(size.width()));
    properties.Set("PictureSize.Height", ToText(size.height()));
}

void AddBounds(Properties& properties, QRect bounds)
{
    properties.Set("Bounds.Width", ToText(bounds.width()));
    properties.Set(ReportedTexts::BoundsHeightKey, ToText(bounds.height()));
    properties.Set("Bounds.X", ToText(bounds.x()));
    properties.Set("Bounds.Y", ToText(bounds.y()));
}

/// Whether the fitted picture leaves part of the display bare, to be filled around it.
bool NeedsGround(QRect bounds, QSize size)
{
    return !bounds.isEmpty() && (bounds.width() < size.width() || bounds.height() < size.height());
}

/// A picture decoded for its fit, which is yet to be made.
struct Decoded {
    SharedPicture Picture;
    FitTransform Transform;
};

Decoded Decode(Rendering& rendering, const File& source, const PictureOptimizeOptions& options, RenderingFlags flags)
{
    Decoded decoded;
    decoded.Picture = DecodeShared(source, [&](const PictureInfo& properties) {
        decoded.Transform = TransformFor(properties, options.Size, options.Fit, flags.isThumbnail);
        rendering.Codec = properties.Codec;
        rendering.Bounds = decoded.Transform.Bounds;
        return Cutout{decoded.Transform.ScaledSize, decoded.Transform.StoredWindow()};
    });
    return decoded;
}

/// If the picture is a JPEG that is neither flipped nor turned, and fills the display, it is encoded band by band as
/// it is fitted, the text drawn on the bands that it crosses, and never held whole.
void Fit(Rendering& rendering, Decoded decoded, QSize size, const QImage& text)
{
    const FitTransform& transform = decoded.Transform;
    const BitmapPart& pixels = decoded.Picture.Pixels;
    if (rendering.Codec != ImageCodec::Jpeg || transform.Turns() || NeedsGround(rendering.Bounds, size)) {
        rendering.Bitmap = transform.Apply(pixels);
        return;
    }
    const bool hasText = !text.isNull();
    // The text was placed for the display, which the window then covers.
    Q_ASSERT(!hasText || transform.StoredWindow().size() == size);
    Jpeg::Encoder encoder(transform.StoredWindow().size(), DefaultJpegQuality,
                          hasText ? DrawingDotsPerMeter : pixels.Bitmap.dotsPerMeterX(),
                          hasText ? DrawingDotsPerMeter : pixels.Bitmap.dotsPerMeterY());
    int top = 0;
    transform.ApplyInBands(pixels, [&](const QImage& band) {
        const int bottom = top + band.height();
        if (hasText && text.offset().y() < bottom && top < text.offset().y() + text.height()) {
            QImage drawn = band;
            DrawTextLayer(drawn, text, top);
            encoder.Write(drawn);
        } else {
            encoder.Write(band);
        }
        top = bottom;
    });
    rendering.Encoded = encoder.Finish();
}

/// Centres the picture on a ground of that size.
void ExtendImageSize(Rendering& rendering, QSize size, QColor fillColor)
{
    QImage canvas = CreateBitmap(size);
    SetDrawingDensity(canvas);
    canvas.fill(fillColor.rgb());
    const QSize spare = size - rendering.Bitmap.size();
    QPainter(&canvas).drawImage(spare.width() / 2, spare.height() / 2, rendering.Bitmap);
    rendering.Bitmap = canvas;
    rendering.Codec = ImageCodec::Jpeg;
}

QCoro::Task<> LetterboxAsync(Rendering* rendering, QSize size, QColor fillColor)
{
    const QRect bounds = rendering->Bounds;
    if (!NeedsGround(bounds, size))
        co_return;
    try {
        co_await RunOnPool([&] { ExtendImageSize(*rendering, size, fillColor); });
    } catch (const std::exception& error) {
        Properties properties;
        AddSize(properties, size);
        AddBounds(properties, bounds);
        Telemetry::TrackException(error, ExceptionCode::IHP003, properties);
    }
}

/// The text and its shadow. The layer is null when there is nothing to draw, or after a failure, which is reported
/// once the picture is written: the text is its last step, and a failure there leaves the picture without it.
struct TextLayer {
    QImage Layer;
    std::optional<QPointF> Point;
    std::exception_ptr Failure;
};

QCoro::Task<TextLayer> RenderTextLayerAsync(QSize size, std::optional<PictureTextOverlayOptions> options)
{
    TextLayer text;
    if (!options || !TextLayout::HasAnythingToDraw(*options))
        co_return text;
    try {
        text.Layer = co_await RunOnPool([&] {
            const TextLayout layout(size, *options);
            text.Point = layout.Box().topLeft();
            return RenderTextLayer(layout, size, *options);
        });
    } catch (const std::exception&) {
        text.Failure = std::current_exception();
    }
    co_return text;
}

void ReportFailure(const TextLayer& text, QSize size)
{
    if (!text.Failure)
        return;
    try {
        std::rethrow_exception(text.Failure);
    } catch (const std::exception& error) {
        Properties properties;
        AddSize(properties, size);
        properties.Set("PointToDraw.X", text.Point ? ToText(float(text.Point->x())) : QString());
        properties.Set("PointToDraw.Y", text.Point ? ToText(float(text.Point->y())) : QString());
        Telemetry::TrackException(error, ExceptionCode::IHP004, properties);
    }
}

/// A text that cannot be drawn leaves the picture as it is.
void AddText(Rendering& rendering, TextLayer& text, QSize size)
{
    if (text.Layer.isNull())
        return;
    try {
        // The text was placed for the display, so a picture that the fit left at another size is brought to it first.
        if (rendering.Bitmap.size() != size)
            ExtendImageSize(rendering, size, Qt::black);
    } catch (const std::exception&) {
        text.Failure = std::current_exception();
        return;
    }
    DrawTextLayer(rendering.Bitmap, text.Layer);
    SetDrawingDensity(rendering.Bitmap);
    rendering.Codec = ImageCodec::Jpeg;
}

} // namespace

// Files: checking and rendering.

QCoro::Task<PictureInfo> CheckPictureAsync(File file, QSize displaySize, std::optional<Data::PictureFitOption> fit)
{
    if (const Data::PictureFit* row = fit ? Data::FindPictureFit(*fit) : nullptr; !row || !row->CanBeDrawn)
        fit.reset();
    if (displaySize.isEmpty())
        fit.reset();
    co_return co_await RunOnPool([&] {
        const auto cutout = [&](const PictureInfo& properties) {
            const QSize covered = displaySize.expandedTo({1, 1});
            const auto transform = TransformFor(properties, covered, fit.value_or(Data::PictureFitOption::Fill), false);
            return Cutout{transform.ScaledSize, fit ? transform.StoredWindow() : QRect()};
        };
        return DecodeShared(file, cutout).Properties;
    });
}

QCoro::Task<bool> CopyLocalAndOptimizePictureSizeAsync(File source, File destination, PictureOptimizeOptions options,
                                                       RenderingFlags flags)
{
    // An empty file is no picture. Asked once, so that a file that another run removes meanwhile is not taken for an
    // empty one: it fails as it is read, and says so.
    if (const QFileInfo found(source.Path()); found.isFile() && found.size() == 0) {
        PrintError(Format("{0} is empty, so no picture is made from it.", source.Path()));
        co_return false;
    }

    Rendering rendering;
    try {
        // The text needs no pixels of the picture, so its fonts load while the picture is decoded. The decode, which
        // takes far longer, starts first: started behind the fonts, it ended a few milliseconds later.
        auto decoding = RunOnPool([&] { return Decode(rendering, source, options, flags); });
        auto drawing = RenderTextLayerAsync(options.Size, flags.isThumbnail ? std::nullopt : options.TextOverlay);
        auto [decoded, text] = co_await WhenAll(std::move(decoding), std::move(drawing));
        // The fit takes the decode, and lets it go as it ends: the letterbox and the text make pictures of their own.
        co_await RunOnPool([&] { Fit(rendering, std::move(decoded), options.Size, text.Layer); });
        co_await LetterboxAsync(&rendering, options.Size, options.FillColor);
        co_await RunOnPool([&] {
            // Unless the fit went straight into the file, with the text on it.
            if (rendering.Encoded.isNull()) {
                AddText(rendering, text, options.Size);
                rendering.Encoded = EncodeImage(rendering.Bitmap, rendering.Codec);
            }
            WriteAtomically(destination, rendering.Encoded);
        });
        ReportFailure(text, options.Size);
        co_return true;
    } catch (const std::exception& error) {
        Properties properties{{"Source.FileName", source.Name()},
                              {"Source.Path", source.Path()},
                              {"Destination.FileName", destination.Name()},
                              {"Destination.Path", destination.Path()}};
        AddSize(properties, options.Size);
        AddBounds(properties, rendering.Bounds);
        properties.Set("PictureFit", ToText(options.Fit));
        Telemetry::TrackException(error, ExceptionCode::IHP001, properties);
        co_return false;
    }
}

QCoro::Task<bool> CreateThumbnailAsync(Folder folder, File file, QString name, PictureOptimizeOptions options,
                                       RenderingFlags flags)
{
    if (!IsPlainName(name))
        co_return false;
    co_return co_await CopyLocalAndOptimizePictureSizeAsync(file, folder.FileNamed(name), options, flags);
}

QCoro::Task<bool> CreateThumbnailAsync(Folder folder, File file, QString name, QSize size)
{
    return CreateThumbnailAsync(folder, file, name, {size}, {.isThumbnail = true});
}

// The viewer's bitmaps.

QCoro::Task<QImage> ReadImageAsync(File file)
{
    co_return co_await RunOnPool([&] { return DecodeUpright(ReadPictureFile(file)); });
}

QCoro::Task<QImage> ReadImageAsync(File file, QSize atLeast)
{
    co_return co_await RunOnPool([&] { return DecodeUprightAtLeast(ReadPictureFile(file), atLeast); });
}

namespace {

/// With `isSizeWalk`, the caller asks for smaller sizes when this one is missing, and reports only when none is there.
QCoro::Task<LoadedImage> LoadAsync(QUrl url, QSize size, bool resize, NetworkConstraint networkConstraint,
                                   bool isSizeWalk)
{
    if (!Device::IsNetworkAvailable(networkConstraint))
        co_return LoadedImage{};

    const bool isLarge = IsLargeFormat(size);
    const Properties properties{{ImageUrlKey, url.toString()},
                                {"Size", Format("{0}x{1}", size.width(), size.height())},
                                {"Resize", ToText(resize)}};
    try {
        // The viewer waits on it, and a silent server stays silent for the next attempt too.
        const RequestOptions options{
            .attempts = 3, .constraint = networkConstraint, .failAtFirstFailure = isLarge, .failAtFirstTimeout = true};
        const QByteArray content = co_await HttpHelper::FetchPictureAsync(url, options);
        co_return LoadedImage{co_await RunOnPool([&] { return DecodeUpright(content, resize ? size : QSize()); })};
    } catch (const DownloadException& error) {
        const auto status = error.StatusCode();
        const bool isSizeMissing = status == HttpStatusCode::NotFound || status == HttpStatusCode::Found;
        if (!isLarge && status != HttpStatusCode::Found && !(isSizeWalk && isSizeMissing))
            Telemetry::TrackException(error, ExceptionCode::IHP005, properties);
        co_return LoadedImage{.IsSizeMissing = isSizeMissing};
    } catch (const std::exception& error) {
        Telemetry::TrackException(error, ExceptionCode::IHP002, properties);
    }
    co_return LoadedImage{};
}

} // namespace

QCoro::Task<QImage> LoadImageAsync(QUrl url, QSize size, bool resize, NetworkConstraint networkConstraint)
{
    co_return (co_await LoadAsync(url, size, resize, networkConstraint, false)).Image;
}

QCoro::Task<LoadedImage> LoadImageOfSizeAsync(QUrl url, QSize size, bool resize, NetworkConstraint networkConstraint)
{
    return LoadAsync(std::move(url), size, resize, networkConstraint, true);
}

QCoro::Task<QByteArray> EncodeFullSizeAsync(QImage image)
{
    return EncodeForSharingAsync(image, image.size());
}

QCoro::Task<QByteArray> CreateThumbnailAsync(QImage image)
{
    return EncodeForSharingAsync(image, {100, 100});
}

} // namespace Orvinel::SolvaneApp::Imaging::ImagingHelper
