#include "app/shell/IconProvider.h"

#include "app/shell/SvgFile.h"

namespace Orvinel::SolvaneApp::App {
namespace {

/// One channel of a premultiplied colour times a coverage, rounded as Qt's painter rounds it.
quint32 Scaled(quint32 channel, quint32 coverage)
{
    const quint32 product = channel * coverage;
    return (product + (product >> 8) + 0x80) >> 8;
}

/// The shape in one colour, as a fill in `QPainter::CompositionMode_SourceIn` gives it. A painter takes longer to set
/// up than this takes to run, and each icon of the first frame is coloured once.
QImage Coloured(const QImage& shape, const QColor& color)
{
    if (shape.isNull())
        return {};
    QImage icon(shape.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb ink = color.rgba64().premultiplied().toArgb32();
    for (int y = 0; y < shape.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < shape.width(); ++x) {
            const quint32 coverage = qAlpha(from[x]);
            to[x] = qRgba(int(Scaled(qRed(ink), coverage)), int(Scaled(qGreen(ink), coverage)),
                          int(Scaled(qBlue(ink), coverage)), int(Scaled(qAlpha(ink), coverage)));
        }
    }
    return icon;
}

} // namespace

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
    const QImage shape = Shape(id.section('/', 0, -2), requestedSize);
    *size = shape.size();
    return Coloured(shape, QColor('#' + id.section('/', -1)));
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
