#include "app/shell/IconProvider.h"

#include "app/shell/SvgFile.h"

#include <QPainter>

namespace Orvinel::SolvaneApp::App {

IconProvider::IconProvider()
    : QQuickImageProvider(Image)
{
}

QUrl IconProvider::Source(const QString& name, const QColor& color)
{
    if (name.isEmpty())
        return {};
    const QString code = color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).mid(1);
    return QUrl("image://icon/" + name + '/' + code);
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage icon = Shape(id.section('/', 0, -2), requestedSize).copy();
    *size = icon.size();
    if (!icon.isNull()) {
        QPainter painter(&icon);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(icon.rect(), QColor('#' + id.section('/', -1)));
    }
    return icon;
}

void IconProvider::Prepare(const QString& name, QSize size)
{
    Shape(name, size);
}

QImage IconProvider::Shape(const QString& name, QSize size)
{
    // An image that an `Image` loads asynchronously is requested on a thread of Qt's.
    const QString file = name.endsWith(".svg") ? name : name + ".svg";
    const QMutexLocker locker(&m_lock);
    QImage& shape = m_shapes[{file, size.width(), size.height()}];
    if (shape.isNull()) {
        const SvgFile drawing(":/icons/" + file);
        shape = drawing.Draw(size.isValid() ? size : drawing.Size());
    }
    return shape;
}

} // namespace Orvinel::SolvaneApp::App
