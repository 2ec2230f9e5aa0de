#include "app/shell/PictureProvider.h"

#include <QImageReader>

namespace Orvinel::SolvaneApp::App {

PictureProvider::PictureProvider()
    : QQuickImageProvider(Image)
{
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImageReader reader(":/icons/" + id, "svg");
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        reader.setScaledSize(reader.size().scaled(requestedSize, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    *size = picture.size();
    return picture;
}

} // namespace Orvinel::SolvaneApp::App
