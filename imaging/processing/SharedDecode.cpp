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

bool Holds(const Platform::BitmapPart& pixels, QSize needed, const Cutout& cutout)
{
    const QSize whole = pixels.WholeSize;
    if (pixels.Bitmap.isNull() || whole.expandedTo(needed) != whole)
        return false;
    const QRect region = cutout.Window.isEmpty() ? QRect(QPoint(), whole)
                                                 : Platform::ResampledRegion(whole, cutout.ScaledSize, cutout.Window);
    return pixels.Covered().contains(region);
}

} // namespace

SharedPicture DecodeShared(const Platform::File& file,
                           const std::function<Cutout(const Platform::PictureInfo&)>& request)
{
    const auto identity = IdentityOf(file);
    Decoded decoded = ExchangeLast({});
    if (identity && decoded.Identity == identity) {
        const Cutout cutout = request(decoded.Picture.Properties);
        if (Holds(decoded.Picture.Pixels, Needed(decoded.Picture.Properties, cutout), cutout)) {
            ExchangeLast(decoded);
            QMetaObject::invokeMethod(QCoreApplication::instance(), RestartExpiry);
            return decoded.Picture;
        }
    }

    // The old pixels go before the new ones come.
    decoded = {identity};
    const QByteArray content = Platform::ReadPictureFile(file);
    decoded.Picture.Properties = Platform::ReadPictureInfo(content);
    const Cutout cutout = request(decoded.Picture.Properties);
    decoded.Picture.Pixels = Platform::DecodeImagePart(content, Needed(decoded.Picture.Properties, cutout),
                                                       QImage::Format_RGB888, cutout.ScaledSize, cutout.Window);
    ExchangeLast(decoded);
    QMetaObject::invokeMethod(QCoreApplication::instance(), RestartExpiry);
    return decoded.Picture;
}

void ReleaseSharedDecode()
{
    ExchangeLast({});
}

} // namespace Orvinel::SolvaneApp::Imaging
