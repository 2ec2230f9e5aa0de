/*
 * Reads a drawing from the resources, fits its size to the request and reports the size drawn.
 */
#include "app/shell/PictureProvider.h"

#include "app/shell/SvgFile.h"

namespace Orvinel::SolvaneApp::App {

PictureProvider::PictureProvider()
    : QQuickImageProvider(Image)
{
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const SvgFile file(":/icons/" + id);
    QSize shown = file.Size();
    // A drawing of 200 x 100 requested at 50 x 50 becomes 50 x 25.
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        shown.scale(requestedSize, Qt::KeepAspectRatio);
    QImage picture = file.Draw(shown);
    *size = picture.size();
    return picture;
}

} // namespace Orvinel::SolvaneApp::App
