#pragma once

#include <QImage>
#include <QtQml/qqmlregistration.h>

namespace Orvinel::SolvaneApp::App {

/// Makes a picture in memory a type of the layouts, as `color` is, so that one handed from a model to a `PictureItem`
/// is checked as a picture. Layouts only pass it on.
struct PictureValue {
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_VALUE_TYPE(picture)
};

} // namespace Orvinel::SolvaneApp::App
