// DrawPhoto FILE: writes a 6000 x 4000 JPEG that codecs find as hard as a camera's, with detail at every scale, sharp
// edges and grain. It is the same picture each time.

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace {

QRandomGenerator Random(1);

/// Mostly brightness: in nature, colour varies more slowly.
QRgb RandomColor(int tint)
{
    const int grey = Random.bounded(256 - tint);
    return qRgb(grey + Random.bounded(tint), grey + Random.bounded(tint), grey + Random.bounded(tint));
}

void AddNoise(QPainter& painter, int cellSize, int tint, double opacity)
{
    QImage cells(painter.window().size() / cellSize, QImage::Format_RGB32);
    std::generate_n(reinterpret_cast<QRgb*>(cells.bits()), cells.sizeInBytes() / 4, [&] { return RandomColor(tint); });
    painter.setOpacity(opacity);
    painter.drawImage(painter.window(), cells);
}

} // namespace

int main(int argc, char** argv)
{
    QImage photo(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    AddNoise(painter, 1000, 160, 1);
    AddNoise(painter, 250, 100, 0.4);

    painter.setPen(Qt::NoPen);
    painter.setOpacity(0.6);
    for (int count = 0; count < 600; ++count) {
        painter.setBrush(QColor(RandomColor(80)));
        painter.drawEllipse(
            QRect{Random.bounded(6000), Random.bounded(4000), Random.bounded(10, 500), Random.bounded(10, 300)});
    }

    AddNoise(painter, 50, 40, 0.2);
    AddNoise(painter, 10, 20, 0.15);
    AddNoise(painter, 4, 10, 0.1);
    AddNoise(painter, 1, 10, 0.05);
    return argc == 2 && photo.save(argv[1], "jpeg", 92) ? 0 : 1;
}
