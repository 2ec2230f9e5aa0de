#pragma once

#include <QImage>
#include <QtQml/qqmlregistration.h>

namespace Orvinel::SolvaneApp::App {

/// Makes a picture in memory a type of the layouts, as `color` is, so that one handed from a model to a `PictureItem`
/// is checked as a picture. It is read only whole; its size is all that a layout may ask of it.
struct PictureValue {
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_VALUE_TYPE(picture)
    QML_EXTENDED(PictureValue)
    Q_PROPERTY(int width READ width FINAL)
    Q_PROPERTY(int height READ height FINAL)

public:
    int width() const { return m_picture.width(); }
    int height() const { return m_picture.height(); }

private:
    // The value itself: QML reads a picture through this type, so it holds nothing else.
    QImage m_picture;
};

} // namespace Orvinel::SolvaneApp::App
