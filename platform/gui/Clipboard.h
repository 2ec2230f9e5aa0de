#pragma once

#include <QImage>
#include <QUrl>

namespace Orvinel::SolvaneApp::Platform::Clipboard {

struct Content {
    QImage Picture;
    QString Title;
    QString Text;
    QUrl Link;
};

/// Offers the picture to programs that paste pictures, and the rest, a line each, to those that paste text.
void Set(const Content& content);

} // namespace Orvinel::SolvaneApp::Platform::Clipboard
