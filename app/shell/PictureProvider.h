#pragma once

#include <QQuickImageProvider>

namespace Orvinel::SolvaneApp::App {

/// Draws "image://picture/NAME" from app/icons in its own colours, as in "contrast-standard/Logo.svg", at the
/// requested size with its proportions kept.
///
/// Qt Quick reads a picture of the program's resources itself too, but the first that it reads has it list every image
/// format it could decode, which loads all of their plug-ins while the window waits. A provider draws it directly.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Orvinel::SolvaneApp::App
