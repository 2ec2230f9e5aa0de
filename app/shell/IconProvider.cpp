#include "app/shell/IconProvider.h"

#include "app/shell/SvgFile.h"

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
    const SvgFile file(":/icons/" + name);
    QImage icon = file.Draw(requestedSize.isValid() ? requestedSize : file.Size());
    *size = icon.size();
    if (!icon.isNull()) {
        QPainter painter(&icon);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(icon.rect(), QColor('#' + id.section('/', -1)));
    }
    return icon;
}

} // namespace Orvinel::SolvaneApp::App
