#include "imaging/processing/SharedDecode.h"

#include "platform/graphics/Codecs.h"

#include <QCoreApplication>
#include <QTimer>

#include <mutex>
#include <string_view>

namespace Orvinel::SolvaneApp::Imaging {
namespace {

constexpr std::chrono::seconds Retention(5);

struct Decoded {
    size_t ContentHash = 0;
    QImage Bitmap;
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

} // namespace

QImage DecodeShared(const QByteArray& content, QSize atLeast)
{
    const QSize needed = atLeast.boundedTo(Platform::ReadPictureInfo(content).StoredSize());
    const size_t hash = std::hash<std::string_view>()({content.data(), size_t(content.size())});

    Decoded decoded = ExchangeLast({});
    const QSize available = decoded.Bitmap.size();
    if (decoded.Bitmap.isNull() || decoded.ContentHash != hash || available.expandedTo(needed) != available) {
        // The old pixels go before the new ones come.
        decoded = {hash};
        decoded.Bitmap = Platform::DecodeImage(content, needed, QImage::Format_RGB888);
    }
    ExchangeLast(decoded);
    QMetaObject::invokeMethod(QCoreApplication::instance(), RestartExpiry);
    return decoded.Bitmap;
}

void ReleaseSharedDecode()
{
    ExchangeLast({});
}

} // namespace Orvinel::SolvaneApp::Imaging
