#pragma once

#include <QImage>

#include <memory>

class QSvgRenderer;

namespace Orvinel::SolvaneApp::App {

/// An SVG file of the program's resources, drawn as Qt's SVG image plug-in would draw it. Qt's image reader, even when
/// told the format, loads another format's plug-in before it finds that one, while the window waits for its first
/// frame; the renderer is the plug-in's own.
class SvgFile {
public:
    /// Nothing is drawn where the file is missing or is no SVG.
    explicit SvgFile(const QString& path);
    ~SvgFile();

    /// Its size in pixels, which its view box gives.
    QSize Size() const;

    /// The whole drawing stretched over `size`, on a transparent ground; none where the size is empty.
    QImage Draw(QSize size) const;

private:
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace Orvinel::SolvaneApp::App
