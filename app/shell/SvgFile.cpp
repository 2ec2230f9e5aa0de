/*
 * Loads an SVG file into a renderer once and paints it into a new image at each requested size.
 */
#include "app/shell/SvgFile.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace Orvinel::SolvaneApp::App {

SvgFile::SvgFile(const QString& path)
    : m_renderer(std::make_unique<QSvgRenderer>())
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_renderer->load(file.readAll());
}

// Defined here because the header only declares QSvgRenderer, and unique_ptr needs the whole type
// to delete it.
SvgFile::~SvgFile() = default;

QSize SvgFile::Size() const
{
    return m_renderer->viewBox().size();
}

QImage SvgFile::Draw(QSize size) const
{
    if (!m_renderer->isValid() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_renderer->render(&painter, QRectF(QPointF(), size));
    return image;
}

} // namespace Orvinel::SolvaneApp::App
