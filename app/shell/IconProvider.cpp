#include "app/shell/IconProvider.h"

#include <QImageReader>
#include <QPainter>

namespace Orvinel::SolvaneApp::App {

IconProvider::IconProvider()
    : QQuickImageProvider(Image)
{
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QString name = id.section('/', 0, -2);
    if (!name.endsWith(".svg"))
        name += ".svg";
    QImageReader reader(":/icons/" + name, "svg");
    reader.setScaledSize(requestedSize);
    QImage icon = reader.read();
    *size = icon.size();
    if (!icon.isNull()) {
        QPainter painter(&icon);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(icon.rect(), QColor('#' + id.section('/', -1)));
    }
    return icon;
}

} // namespace Orvinel::SolvaneApp::App
