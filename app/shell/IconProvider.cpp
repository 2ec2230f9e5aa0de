#include "app/shell/IconProvider.h"

#include "app/shell/SvgFile.h"
#include "platform/base/Async.h"
#include "platform/base/Exceptions.h"
#include "platform/storage/AtomicFile.h"

#include <algorithm>
#include <utility>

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

/// A first frame asks for a few dozen icons, at a few dozen pixels. A kept list beyond these bounds is no list of a
/// first frame's icons: a larger file is passed over, and lines beyond the first ones, or icons larger than that, are
/// not drawn ahead.
constexpr qint64 LargestFirstIcons = 16 * 1024;
constexpr int MostFirstIcons = 64;
constexpr int LargestIcon = 256;

QString IconFile(const QString& name)
{
    return name.endsWith(".svg") ? name : name + ".svg";
}

} // namespace

IconProvider::IconProvider(std::optional<Platform::File> firstIcons)
    : QQuickImageProvider(Image)
    , m_firstIcons(std::move(firstIcons))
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
    const QString name = id.section('/', 0, -2);
    if (const QMutexLocker locker(&m_lock); m_isCounting) {
        const ShapeKey asked{IconFile(name), requestedSize.width(), requestedSize.height()};
        if (std::ranges::find(m_askedIcons, asked) == m_askedIcons.end())
            m_askedIcons.push_back(asked);
    }
    const QImage shape = Shape(name, requestedSize);
    *size = shape.size();
    return Coloured(shape, QColor('#' + id.section('/', -1)));
}

void IconProvider::Prepare(const QString& name, QSize size)
{
    Shape(name, size);
}

void IconProvider::PrepareFirstIcons()
{
    QByteArray kept;
    try {
        // Only a file: a pipe put in its place would never end.
        if (m_firstIcons && m_firstIcons->Exists() && m_firstIcons->Size() <= LargestFirstIcons)
            kept = m_firstIcons->ReadAll();
    } catch (const FileSystemException&) {
        // None are kept yet, and the window draws each as it first asks for it.
    }
    // "NAME WIDTH HEIGHT" on each line. Lines of another form are skipped.
    for (const QByteArray& line : kept.split('\n').mid(0, MostFirstIcons)) {
        const QList<QByteArray> fields = line.split(' ');
        bool isWidth = false;
        bool isHeight = false;
        const int width = fields.value(1).toInt(&isWidth);
        const int height = fields.value(2).toInt(&isHeight);
        if (fields.size() == 3 && isWidth && isHeight && width <= LargestIcon && height <= LargestIcon)
            Shape(QString::fromUtf8(fields[0]), QSize(width, height));
    }
}

QCoro::Task<> IconProvider::KeepFirstIconsAsync()
{
    QByteArray asked;
    {
        const QMutexLocker locker(&m_lock);
        if (!std::exchange(m_isCounting, false))
            co_return;
        for (const auto& [file, width, height] : m_askedIcons)
            asked += file.toUtf8() + ' ' + QByteArray::number(width) + ' ' + QByteArray::number(height) + '\n';
        m_askedIcons.clear();
    }
    if (!m_firstIcons)
        co_return;
    co_await RunOnPool([file = *m_firstIcons, asked] {
        try {
            if (!file.Exists() || file.ReadAll() != asked)
                Platform::WriteAtomically(file, asked);
        } catch (const FileSystemException&) {
            // The list only gives the next start a head start, which a cache that cannot be written goes without.
        }
    });
}

QImage IconProvider::Shape(const QString& name, QSize size)
{
    // An image that an `Image` loads asynchronously is requested on a thread of Qt's, and the first frame's icons are
    // drawn ahead on another. Each draws without the lock, so that none waits for another's icon; two may draw the
    // same.
    const QString file = IconFile(name);
    const ShapeKey key{file, size.width(), size.height()};
    {
        const QMutexLocker locker(&m_lock);
        if (const auto drawn = m_shapes.find(key); drawn != m_shapes.end())
            return drawn->second;
    }
    const SvgFile drawing(":/icons/" + file);
    QImage shape = drawing.Draw(size.isValid() ? size : drawing.Size());
    const QMutexLocker locker(&m_lock);
    return m_shapes.try_emplace(key, std::move(shape)).first->second;
}

} // namespace Orvinel::SolvaneApp::App
