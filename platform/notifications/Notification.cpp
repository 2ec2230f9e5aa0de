/*
 * Maps a key from the notification server back to an action, and turns a notification into compact
 * JSON and back. ToJson and FromJson share their member names and the texts of KindNames, so they
 * have to change together. The JSON goes to the relaying process and into the stored records.
 */
#include "platform/notifications/Notification.h"

#include "platform/base/Exceptions.h"
#include "platform/notifications/NotificationServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// In the order of `NotificationAction::Kind`.
const QStringList KindNames{"foreground", "background", "dismiss"};

} // namespace

std::optional<NotificationAction> Notification::ActionOf(const QString& key) const
{
    // Tested before the buttons, so this key means the click on the notification itself.
    if (key == NotificationServer::DefaultAction)
        return NotificationAction{.Argument = LaunchArgument};
    // The first match wins. An icon name is compared only when there is one, or else an empty key
    // would match every button without an icon.
    const auto button = std::ranges::find_if(Buttons, [&](const NotificationAction& button) {
        return button.Argument == key || (!button.IconName.isEmpty() && button.IconName == key);
    });
    if (button == Buttons.end() || button->Activation == NotificationAction::Kind::Dismiss)
        return std::nullopt;
    return *button;
}

QByteArray Notification::ToJson() const
{
    QJsonArray buttons;
    for (const NotificationAction& button : Buttons) {
        // The enumerator's value is the index into the names: Background is 1 and is written as
        // "background".
        buttons.append(QJsonObject{{"label", button.Label},
                                   {"argument", button.Argument},
                                   {"activation", KindNames[static_cast<int>(button.Activation)]},
                                   {"icon", button.IconName}});
    }
    const QJsonObject object{{"tag", Tag},         {"title", Title},           {"body", Body},
                             {"image", ImagePath}, {"launch", LaunchArgument}, {"buttons", buttons}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Notification Notification::FromJson(const QByteArray& json)
{
    const QJsonDocument object = QJsonDocument::fromJson(json);
    // Input that does not parse has no title either and fails here. Other missing texts become
    // empty.
    if (!object["title"].isString())
        throw FormatError("This is not a notification.");

    Notification notification{object["tag"].toString(), object["title"].toString(), object["body"].toString(),
                              object["image"].toString(), object["launch"].toString()};
    for (const QJsonValue button : object["buttons"].toArray()) {
        const qsizetype kind = KindNames.indexOf(button["activation"].toString());
        // A missing activation also gives -1, which must not be cast to an enumerator.
        if (kind < 0)
            throw FormatError("A notification's button has an unknown activation.");
        notification.Buttons.push_back({button["label"].toString(), button["argument"].toString(),
                                        static_cast<NotificationAction::Kind>(kind), button["icon"].toString()});
    }
    return notification;
}

} // namespace Orvinel::SolvaneApp::Platform
