// The operations of `ImagingHelper` that give or take the viewer's bitmaps.

#include "core/Device.h"
#include "core/http/HttpHelper.h"
#include "core/telemetry/Telemetry.h"
#include "imaging/processing/BitmapTransform.h"
#include "imaging/processing/ImagingHelper.h"
#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Codecs.h"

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
    const auto transform = TransformFor(ReadImageProperties(content), size, Data::PictureFitOption::Stretch, false);
    return transform.Apply(DecodeImage(content, transform.ScaledSize));
}

QCoro::Task<QByteArray> EncodeForSharingAsync(QImage image, QSize size)
{
    if (image.isNull())
        throw InvalidArgument("image");
    co_return co_await RunOnPool([&] {
        constexpr int BestQuality = 100;
        QImage bitmap = BitmapTransform{size}.Apply(ToBitmap(image));
        SetDrawingDensity(bitmap);
        return EncodeImage(bitmap, ImageCodec::Jpeg, BestQuality);
    });
}

} // namespace

QCoro::Task<QImage> ReadImageAsync(File file)
{
    co_return co_await RunOnPool([&] { return DecodeUpright(ReadPictureFile(file)); });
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
        const QByteArray content = co_await HttpHelper::GetPictureStreamAsync(url, options);
        co_return LoadedImage{co_await RunOnPool([&] { return DecodeUpright(content, resize ? size : QSize()); })};
    } catch (const HttpDownloadException& error) {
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
