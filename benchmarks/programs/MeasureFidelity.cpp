// MeasureFidelity SOURCE FITTED: prints the peak signal-to-noise ratio in dB of a picture fitted with Fill, against
// Qt's box filter over the fully decoded source. It shares no code with what it measures.

#include <QImage>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QImage fitted = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
    const QImage scaled =
        QImage(argv[1]).scaled(fitted.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (scaled.isNull())
        return 1;

    const QSize excess = scaled.size() - fitted.size();
    double squares = 0;
    for (int y = 0; y < fitted.height(); ++y) {
        for (int x = 0; x < fitted.width(); ++x) {
            const QColor actual = fitted.pixelColor(x, y);
            const QColor expected = scaled.pixelColor(x + excess.width() / 2, y + excess.height() / 2);
            for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
                squares += std::pow((actual.*channel)() - (expected.*channel)(), 2);
        }
    }
    std::printf("%f\n", 10 * std::log10(255.0 * 255 * 3 * fitted.width() * fitted.height() / squares));
}
