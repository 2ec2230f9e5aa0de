/*
 * Shows notifications through blocking calls to the desktop's server on the session bus. Post asks
 * for the server's capabilities, shapes the body, buttons and hints to fit them, looks up the id
 * of an earlier notification with the same tag, and sends Notify. It stores the content last,
 * because the record needs the id that Notify returns; later replacements and button clicks depend
 * on that record.
 */
#include "platform/notifications/NotificationServer.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/notifications/PostedNotification.h"
#include "platform/system/Package.h"
#include "platform/system/TextCatalogue.h"

#include <QDBusConnectionInterface>

#include <algorithm>

namespace Orvinel::SolvaneApp::Platform::NotificationServer {
namespace {

constexpr std::chrono::milliseconds AnswerLimit = std::chrono::seconds(15);
constexpr int ServersOwnDuration = -1;

QVariant Call(const QString& server, const QString& method, const QVariantList& arguments = {})
{
    auto call = QDBusMessage::createMethodCall(server, Path, Name, method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, AnswerLimit.count());
    // A timeout also comes back as an error message, so this one check covers it.
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Exception(Format("The notification cannot be shown: {0}", reply.errorMessage()));
    return reply.arguments().value(0);
}

uint IdToReplace(const QString& server, const QString& tag)
{
    for (const PostedNotification& posted : PostedNotification::At(server)) {
        if (!tag.isEmpty() && posted.Content.Tag == tag)
            return posted.Id;
    }
    // Notify takes 0 for "replace nothing". An untagged notification ends here as well.
    return 0;
}

/// Keys and labels by turns. A server that draws icons takes the key for the icon's name, and the label for its
/// accessible name.
QStringList Actions(const Notification& notification, bool hasIcons)
{
    QStringList actions;
    if (!notification.LaunchArgument.isEmpty())
        actions << DefaultAction << TextCatalogue::Find("ToastOpenAction");
    // ActionOf accepts an icon name as well as an argument, so either key finds its button again.
    for (const NotificationAction& button : notification.Buttons)
        actions << (hasIcons && !button.IconName.isEmpty() ? button.IconName : button.Argument) << button.Label;
    return actions;
}

QVariantMap Hints(const Notification& notification, bool hasIcons)
{
    QVariantMap hints{{"desktop-entry", Package::ApplicationId}};
    if (!notification.ImagePath.isEmpty())
        hints["image-path"] = QUrl::fromLocalFile(notification.ImagePath).toString(QUrl::FullyEncoded);
    if (hasIcons)
        hints["action-icons"] = true;
    return hints;
}

} // namespace

bool IsAvailable()
{
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // The interface is null when there is no session bus.
    return bus && (bus->isServiceRegistered(Name).value() || bus->activatableServiceNames().value().contains(Name));
}

void Post(const Notification& notification)
{
    // This starts the server where the bus has to, so it comes before asking who the server is.
    const QStringList capabilities = Call(Name, "GetCapabilities").toStringList();
    // Addressing Notify to the unique name ensures that the returned id and the stored record
    // belong to the same run of the server.
    const QString server = QDBusConnection::sessionBus().interface()->serviceOwner(Name);

    // A server that reads markup could misread a "<" in plain text; one that does not would show
    // the escapes literally.
    const QString body = capabilities.contains("body-markup") ? notification.Body.toHtmlEscaped() : notification.Body;
    const bool hasActions = capabilities.contains("actions");
    // One button with an icon is enough; those without keep their argument as the key.
    const bool hasIcons = hasActions && capabilities.contains("action-icons")
        && std::ranges::any_of(notification.Buttons, [](const auto& button) { return !button.IconName.isEmpty(); });
    const QStringList actions = hasActions ? Actions(notification, hasIcons) : QStringList();
    // D-Bus is strict about types: the id to replace has to go out as uint and the duration as
    // int.
    const QVariant id = Call(server, "Notify",
                             {Package::DisplayName, IdToReplace(server, notification.Tag), Package::ApplicationId,
                              notification.Title, body, actions, Hints(notification, hasIcons), ServersOwnDuration});
    PostedNotification{server, id.toUInt(), notification}.Store();
}

} // namespace Orvinel::SolvaneApp::Platform::NotificationServer
