#include "imaging/processing/SharedDecode.h"

#include "platform/graphics/Codecs.h"
#include "platform/graphics/Resample.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <sys/stat.h>

#include <mutex>

namespace Orvinel::SolvaneApp::Imaging {
namespace {

constexpr std::chrono::seconds Retention(5);

/// Tells a file from any other, and from itself once changed. A rename keeps it, so a draft's decode serves the file
/// that it becomes.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    qint64 Modified = 0;

    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const Platform::File& file)
{
    struct stat status;
    if (stat(QFile::encodeName(file.Path()).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_size,
                        qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

struct Decoded {
    std::optional<FileIdentity> Identity;
    SharedPicture Picture;
    /// Where the pixels are the whole picture's. A cut decode smooths its outer columns as the picture's edge, so
    /// only what it was asked for is sure, not all that it covers.
    QRect Sure;
};

std::mutex Mutex;
Decoded Last;

Decoded ExchangeLast(Decoded next)
{
    const std::scoped_lock lock(Mutex);
    return std::exchange(Last, std::move(next));
}

/// Runs on the event loop.
void RestartExpiry()
{
    static quint64 latestUse = 0;
    QTimer::singleShot(Retention, QCoreApplication::instance(), [use = ++latestUse] {
        if (use == latestUse)
            ExchangeLast({});
    });
}

QSize Needed(const Platform::PictureInfo& properties, const Cutout& cutout)
{
    return cutout.ScaledSize.boundedTo(properties.StoredSize());
}

/// The pixels of a picture of `whole` that the cutout reads.
QRect Region(QSize whole, const Cutout& cutout)
{
    return cutout.Window.isEmpty() ? QRect(QPoint(), whole)
                                   : Platform::ResampledRegion(whole, cutout.ScaledSize, cutout.Window);
}

bool Holds(const Decoded& decoded, QSize needed, const Cutout& cutout)
{
    const QSize whole = decoded.Picture.Pixels.WholeSize;
    if (decoded.Picture.Pixels.Bitmap.isNull() || whole.expandedTo(needed) != whole)
        return false;
    return decoded.Sure.contains(Region(whole, cutout));
}

} // namespace

SharedPicture DecodeShared(const Platform::File& file,
                           const std::function<Cutout(const Platform::PictureInfo&)>& request)
{
    const auto identity = IdentityOf(file);
    Decoded decoded = ExchangeLast({});
    if (identity && decoded.Identity == identity) {
        const Cutout cutout = request(decoded.Picture.Properties);
        if (Holds(decoded, Needed(decoded.Picture.Properties, cutout), cutout)) {
            ExchangeLast(decoded);
            QMetaObject::invokeMethod(QCoreApplication::instance(), RestartExpiry);
            return decoded.Picture;
        }
    }

    // The old pixels go before the new ones come.
    decoded = {identity};
    Platform::PictureFileDecoder decoder(file);
    decoded.Picture.Properties = decoder.Properties();
    const Cutout cutout = request(decoded.Picture.Properties);
    decoded.Picture.Pixels = decoder.DecodePart(Needed(decoded.Picture.Properties, cutout), QImage::Format_RGB888,
                                                cutout.ScaledSize, cutout.Window);
    const Platform::BitmapPart& pixels = decoded.Picture.Pixels;
    const QRect whole(QPoint(), pixels.WholeSize);
    decoded.Sure = pixels.Covered() == whole ? whole : Region(pixels.WholeSize, cutout) & pixels.Covered();
    ExchangeLast(decoded);
    QMetaObject::invokeMethod(QCoreApplication::instance(), RestartExpiry);
    return decoded.Picture;
}

void ReleaseSharedDecode()
{
    ExchangeLast({});
}

} // namespace Orvinel::SolvaneApp::Imaging
