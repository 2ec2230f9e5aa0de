#pragma once

#include <QMutex>
#include <QQuickImageProvider>

#include <map>
#include <tuple>

namespace Orvinel::SolvaneApp::App {

/// Draws "image://icon/NAME/COLOR" from app/icons, at the screen's scale. The colour is hexadecimal, without its "#".
/// A name may lead into a folder and end in ".svg", as in "ContrastHigh/Warning.svg".
///
/// Each icon is drawn once at each size, in black, and coloured for each request: a menu entry's icon changes colour
/// as it is selected.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();

    /// The address of an icon in a colour, or none for no name.
    static QUrl Source(const QString& name, const QColor& color);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Draws an icon at a size in pixels ahead of its first request.
    void Prepare(const QString& name, QSize size);

private:
    /// The icon drawn in black, at its own size where `size` is not valid.
    QImage Shape(const QString& name, QSize size);

    QMutex m_lock;
    std::map<std::tuple<QString, int, int>, QImage> m_shapes;
};

} // namespace Orvinel::SolvaneApp::App
