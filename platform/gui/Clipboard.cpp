/*
 * Offers one picture in several forms at once, as an image, as ready JPEG bytes and as lines of
 * text, and leaves out the forms that are empty.
 */
#include "platform/gui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Orvinel::SolvaneApp::Platform::Clipboard {

void Set(const Content& content)
{
    QStringList lines{content.Title, content.Text, content.Link.toString(QUrl::FullyEncoded)};
    // Null equals empty here, so a missing part leaves no blank line.
    lines.removeAll(QString());

    auto data = std::make_unique<QMimeData>();
    if (!content.Picture.isNull())
        data->setImageData(content.Picture);
    if (!content.Jpeg.isEmpty())
        data->setData("image/jpeg", content.Jpeg);
    if (!lines.isEmpty())
        data->setText(lines.join('\n'));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace Orvinel::SolvaneApp::Platform::Clipboard
