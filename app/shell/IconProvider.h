#pragma once

#include "platform/storage/File.h"

#include <QCoroTask>
#include <QMutex>
#include <QQuickImageProvider>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace Orvinel::SolvaneApp::App {

/// Draws "image://icon/NAME/COLOR" from app/icons, at the screen's scale. The colour is hexadecimal, without its "#".
/// A name may lead into a folder and end in ".svg", as in "ContrastHigh/Warning.svg".
///
/// Each icon is drawn once at each size, in black, and coloured for each request: a menu entry's icon changes colour
/// as it is selected.
///
/// With a file to keep them in, it remembers the icons of the window's first frame, for the next start to draw ahead
/// on another thread while the window is still being made.
class IconProvider : public QQuickImageProvider {
public:
    explicit IconProvider(std::optional<Platform::File> firstIcons = std::nullopt);

    /// The address of an icon in a colour, or none for no name.
    static QUrl Source(const QString& name, const QColor& color);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Draws an icon at a size in pixels ahead of its first request.
    void Prepare(const QString& name, QSize size);

    /// Draws the icons that the last start's first frame asked for, as they were asked for. Any thread may call this;
    /// a missing or unreadable file draws nothing.
    void PrepareFirstIcons();
    /// Keeps the icons asked for so far as those of the first frame, where they differ from the kept ones, and stops
    /// counting. Event loop only; a file that cannot be written is left as it is.
    QCoro::Task<> KeepFirstIconsAsync();

private:
    /// A file in app/icons, and a size in pixels.
    using ShapeKey = std::tuple<QString, int, int>;

    /// The icon drawn in black, at its own size where `size` is not valid.
    QImage Shape(const QString& name, QSize size);

    QMutex m_lock;
    std::map<ShapeKey, QImage> m_shapes;
    std::optional<Platform::File> m_firstIcons;
    /// The icons asked for until the first frame.
    std::vector<ShapeKey> m_askedIcons;
    bool m_isCounting = true;
};

} // namespace Orvinel::SolvaneApp::App
