#pragma once

#include <QImage>
#include <QUrl>

namespace Orvinel::SolvaneApp::Platform::Clipboard {

struct Content {
    QImage Picture;
    /// The same picture, already encoded, so that a program that asks for JPEG does not hold up the window.
    QByteArray Jpeg;
    QString Title;
    QString Text;
    QUrl Link;
};

/// Offers the picture to programs that paste pictures, and the rest, a line each, to those that paste text.
void Set(const Content& content);

} // namespace Orvinel::SolvaneApp::Platform::Clipboard
