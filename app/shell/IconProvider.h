#pragma once

#include <QQuickImageProvider>

namespace Orvinel::SolvaneApp::App {

/// Draws "image://icon/NAME/COLOR" from app/icons, at the screen's scale. The colour is hexadecimal, without its "#".
/// A name may lead into a folder and end in ".svg", as in "ContrastHigh/Warning.svg".
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Orvinel::SolvaneApp::App
