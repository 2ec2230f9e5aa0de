// Draws a picture of the package from its SVG source into a PNG file: notification servers take PNG everywhere, and
// only some of them SVG.
//
//     render-picture SOURCE.svg TARGET.png

#include <QCoreApplication>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fputs("Usage: render-picture SOURCE.svg TARGET.png\n", stderr);
        return 2;
    }

    QImageReader reader(arguments[1]);
    const QImage picture = reader.read();
    QSaveFile target(arguments[2]);
    if (picture.isNull() || !target.open(QIODevice::WriteOnly) || !picture.save(&target, "PNG") || !target.commit()) {
        std::fprintf(stderr, "render-picture: %s cannot be drawn into %s: %s\n", qPrintable(arguments[1]),
                     qPrintable(arguments[2]),
                     qPrintable(picture.isNull() ? reader.errorString() : target.errorString()));
        return 1;
    }
    return 0;
}
