/*
 * Draws test pictures in flat colours, encodes them, and checks what became of them by sampling a
 * few points. Quarters run top left, top right, bottom left, bottom right in drawing and matching
 * alike, so a flip or a turn shows as colours in the wrong place. Matching allows for small
 * differences, since JPEG changes colours.
 */
#include "tests/support/TestPictures.h"

#include "tests/support/TemporaryHome.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

// Has to be in QColor's own namespace, where GoogleTest finds it by argument-dependent lookup.
QT_BEGIN_NAMESPACE
void PrintTo(const QColor& color, std::ostream* stream)
{
    *stream << (color.isValid() ? color.name(QColor::HexArgb).toStdString() : "no colour");
}
QT_END_NAMESPACE

namespace Orvinel::SolvaneApp::Testing {

using namespace Platform;

namespace {

MATCHER_P(IsNear, expected, "is about " + testing::PrintToString(expected))
{
    constexpr int Tolerance = 12;
    // An invalid colour reads as opaque black, so without this check a missing picture would pass
    // for a black one.
    return arg.isValid()
        && std::max({std::abs(arg.red() - expected.red()), std::abs(arg.green() - expected.green()),
                     std::abs(arg.blue() - expected.blue()), std::abs(arg.alpha() - expected.alpha())})
        <= Tolerance;
}

Quarters QuartersOf(const QImage& picture)
{
    return {ColorAt(picture, 0.25, 0.25), ColorAt(picture, 0.75, 0.25), ColorAt(picture, 0.25, 0.75),
            ColorAt(picture, 0.75, 0.75)};
}

} // namespace

QImage DrawPlain(QSize size, QColor color)
{
    QImage picture(size, color.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

QImage DrawQuarters(QSize size, const Quarters& colors)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // Each rectangle has the size of the whole picture and is clipped, so later ones paint over
    // earlier ones and odd sizes leave no gap. In 640x360, index 3 starts at (320, 180).
    for (int index = 0; index < 4; ++index)
        painter.fillRect(QRect(QPoint(index % 2 * size.width() / 2, index / 2 * size.height() / 2), size),
                         colors[index]);
    return picture;
}

QByteArray Encode(const QImage& picture, const char* format)
{
    QBuffer buffer;
    if (!picture.save(&buffer, format, qstricmp(format, "png") == 0 ? -1 : 95))
        qFatal("Cannot encode a picture as %s.", format);
    return buffer.data();
}

QByteArray EncodeWithOrientation(const QImage& upright, int orientation)
{
    // By orientation: where the upright picture's x and y axes point in the stored one.
    const QTransform stored[] = {{1, 0, 0, 1, 0, 0}, {-1, 0, 0, 1, 0, 0}, {-1, 0, 0, -1, 0, 0}, {1, 0, 0, -1, 0, 0},
                                 {0, 1, 1, 0, 0, 0}, {0, -1, 1, 0, 0, 0}, {0, -1, -1, 0, 0, 0}, {0, 1, -1, 0, 0, 0}};
    // An APP1 segment with a big-endian directory of one entry.
    const QByteArray exif = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00")
        + char(orientation) + QByteArray(6, 0);
    // Orientation runs from 1 to 8. For 6, a 640x360 picture is stored as 360x640, turned left,
    // and a reader that heeds the orientation turns it back. The segment goes in after the two
    // bytes that start a JPEG.
    return Encode(upright.transformed(stored[orientation - 1])).insert(2, exif);
}

File MakePicture(const QString& relativePath, const QImage& picture)
{
    return MakeFile(relativePath, Encode(picture, qPrintable(relativePath.section('.', -1).toLower())));
}

QImage ReadPicture(const File& file)
{
    QImageReader reader(file.Path());
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QColor ColorAt(const QImage& picture, double x, double y)
{
    if (picture.isNull())
        return {};
    // Both fractions run from 0 to 1, where 1 is the last pixel: 0.25 of a width of 640 is pixel
    // 160.
    return picture.pixelColor(qRound(x * (picture.width() - 1)), qRound(y * (picture.height() - 1)));
}

testing::Matcher<QColor> IsAbout(QColor expected)
{
    return IsNear(expected);
}

testing::Matcher<QImage> HasQuarters(const Quarters& expected)
{
    return testing::ResultOf(
        "quarters", QuartersOf,
        testing::ElementsAre(IsAbout(expected[0]), IsAbout(expected[1]), IsAbout(expected[2]), IsAbout(expected[3])));
}

} // namespace Orvinel::SolvaneApp::Testing
