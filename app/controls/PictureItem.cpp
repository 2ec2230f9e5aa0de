#include "app/controls/PictureItem.h"

#include <QPainter>

namespace Orvinel::SolvaneApp::App {

PictureItem::PictureItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &PictureItem::changed, this, [this] { update(); });
}

void PictureItem::SetPicture(const QImage& picture)
{
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = picture;
    Q_EMIT changed();
}

void PictureItem::paint(QPainter* painter)
{
    if (m_picture.isNull() || size().isEmpty())
        return;

    const QSizeF covering = QSizeF(m_picture.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    // A painter only interpolates, which makes a picture that it has to shrink much look coarse.
    const QSize pixels = painter->deviceTransform().mapRect(QRectF({}, covering)).size().toSize();
    const QImage shown = pixels.width() < m_picture.width()
        ? m_picture.scaled(pixels.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        : m_picture;

    QBrush brush(shown);
    brush.setTransform(QTransform::fromTranslate((width() - covering.width()) / 2, (height() - covering.height()) / 2)
                           .scale(covering.width() / shown.width(), covering.height() / shown.height()));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), m_radius, m_radius);
}

} // namespace Orvinel::SolvaneApp::App
