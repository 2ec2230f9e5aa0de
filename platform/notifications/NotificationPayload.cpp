/*
 * Parses a toast document into a Notification. Translate streams through the XML once: the root
 * gives the launch argument, text, image and action elements are picked up at any depth, and other
 * elements are passed over. The helpers resolve catalogue references, find picture files on disk
 * and match a button's picture to an icon name. Errors of the reader are checked after the loop,
 * so a malformed document throws instead of giving half a notification.
 */
#include "platform/notifications/NotificationPayload.h"

#include "platform/base/Exceptions.h"
#include "platform/system/TextCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace Orvinel::SolvaneApp::Platform {
namespace {

QString Resolve(const QString& text)
{
    const QString prefix = "ms-resource:";
    // "ms-resource:Greeting" looks up "Greeting"; text without the prefix is returned as it is.
    return text.startsWith(prefix) ? TextCatalogue::Find(text.mid(prefix.size())) : text;
}

/// The icon theme's names for the pictures of the notifications' buttons, by the picture's name.
const std::pair<QStringView, const char*> ButtonIcons[] = {
    {u"Update", "system-software-update"},
    {u"Later", "appointment-soon"},
    {u"Dismiss", "window-close"},
};

/// A picture of the package: in its data folder once installed, else beside the programs of the build.
QString FindPackageFile(const QString& relativePath)
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString& path :
         {programs.filePath("../share/solvane/" + relativePath), programs.filePath(relativePath)}) {
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    }
    return {};
}

/// Empty unless the picture is a file that exists; the server then shows Solvane's icon.
QString FindImage(const QUrl& address)
{
    if (address.scheme() == u"ms-appx")
        return FindPackageFile(address.path().mid(1));
    return address.isLocalFile() && QFileInfo(address.toLocalFile()).isFile() ? address.toLocalFile() : QString();
}

QString IconNameOf(const QString& picture)
{
    // Folder and last suffix are dropped: "Assets/Later.png" gives "Later", and so
    // "appointment-soon".
    const QString name = QFileInfo(picture).completeBaseName();
    const auto* icon = std::ranges::find(ButtonIcons, name, &std::pair<QStringView, const char*>::first);
    return icon == std::end(ButtonIcons) ? QString() : QString(icon->second);
}

NotificationAction ReadAction(const QXmlStreamAttributes& attributes)
{
    using enum NotificationAction::Kind;
    // A missing or unknown type counts as foreground.
    const QStringView type = attributes.value("activationType");
    NotificationAction action{Resolve(attributes.value("content").toString()), attributes.value("arguments").toString(),
                              type == u"system"           ? Dismiss
                                  : type == u"background" ? Background
                                                          : Foreground,
                              IconNameOf(attributes.value("imageUri").toString())};
    if (action.Activation == Dismiss && action.Label.isEmpty())
        action.Label = TextCatalogue::Find("ToastDismissAction");
    return action;
}

} // namespace

Notification NotificationPayload::Translate() const
{
    QXmlStreamReader reader(Content);
    // Empty content has no root element and fails here too.
    if (!reader.readNextStartElement() || reader.name() != u"toast")
        throw FormatError("The document is not a toast.");

    Notification notification{.Tag = Tag, .LaunchArgument = reader.attributes().value("launch").toString()};
    QStringList texts;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A text with child elements puts the reader into an error, which ends the loop and throws
        // below. Of several images the last one decides, even when its file is not found.
        if (reader.name() == u"text")
            texts << Resolve(reader.readElementText());
        else if (reader.name() == u"image")
            notification.ImagePath = FindImage(QUrl(reader.attributes().value("src").toString()));
        else if (reader.name() == u"action")
            notification.Buttons.push_back(ReadAction(reader.attributes()));
    }
    if (reader.hasError())
        throw FormatError("The toast is not well-formed: " + reader.errorString());

    // Texts "A", "B" and "C" give the title "A" and a body with "B" and "C" on two lines. Without
    // texts both are empty.
    notification.Title = texts.value(0);
    notification.Body = texts.mid(1).join('\n');
    return notification;
}

} // namespace Orvinel::SolvaneApp::Platform
