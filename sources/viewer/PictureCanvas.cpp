/*
 * Paints a picture into the rectangle m_place, using whichever of its halved copies suits the size
 * on screen. SetPicture shows the full picture at once, and ReduceAsync swaps in the whole chain
 * when the pool has made it.
 */
#include "sources/viewer/PictureCanvas.h"

#include "platform/base/Async.h"
#include "platform/graphics/Resample.h"

#include <QPainter>
#include <QPointer>

namespace Orvinel::SolvaneApp::App {
namespace {

std::vector<QImage> Halvings(const QImage& picture)
{
    constexpr int SmallestSide = 256;
    std::vector<QImage> levels{picture};
    // 3840x2160 gives 1920x1080, 960x540 and 480x270; 240x135 falls below the limit.
    for (QSize size = picture.size() / 2; std::min(size.width(), size.height()) >= SmallestSide; size /= 2)
        levels.push_back(Platform::Resample(levels.back(), size, QRect({}, size)));
    return levels;
}

} // namespace

PictureCanvas::PictureCanvas(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &PictureCanvas::placeChanged, this, [this] { update(); });
}

void PictureCanvas::SetPicture(const QImage& picture)
{
    m_levels = {picture};
    Q_EMIT pictureChanged();
    update();
    if (!picture.isNull())
        RunDetached(ReduceAsync(picture));
}

QCoro::Task<> PictureCanvas::ReduceAsync(QImage picture)
{
    const QPointer self(this);
    auto levels = co_await RunOnPool([&] { return Halvings(picture); });
    // After the wait the item may be gone or hold another picture; the late chain is then dropped.
    if (self && Picture().cacheKey() == picture.cacheKey()) {
        m_levels = std::move(levels);
        update();
    }
}

QImage PictureCanvas::reduced(qreal width) const
{
    // Widths fall along the list: for 1000 among 3840, 1920, 960 and 480 the search stops at 960
    // and 1920 is returned. Starting at the second level keeps prev valid.
    const auto tooSmall =
        std::find_if(m_levels.begin() + 1, m_levels.end(), [&](const QImage& level) { return level.width() < width; });
    return *std::prev(tooSmall);
}

void PictureCanvas::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Measured in device pixels, so a scaled display gets a level that is large enough.
    painter->drawImage(m_place, reduced(painter->deviceTransform().mapRect(m_place).width()));
}

} // namespace Orvinel::SolvaneApp::App
