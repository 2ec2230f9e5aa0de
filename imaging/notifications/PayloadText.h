#pragma once

#include <QString>
#include <QUrl>

namespace Orvinel::SolvaneApp::Imaging {

/// A text from outside, fit to stand in an element or an attribute of a notification's document. The services send
/// some descriptions escaped already, so a reference that XML knows stays one. Characters that XML forbids are dropped.
QString PayloadText(const QString& text);
QString PayloadText(const QUrl& address);

} // namespace Orvinel::SolvaneApp::Imaging
