#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace Orvinel::SolvaneApp::Platform {

/// A button of a notification, or the click on the notification itself.
struct NotificationAction {
    enum class Kind {
        /// Opens the window with the argument.
        Foreground,
        /// Runs the notification button task with the argument.
        Background,
        /// Only closes the notification.
        Dismiss,
    };

    QString Label;
    QString Argument;
    Kind Activation = Kind::Foreground;
    /// A name of the icon theme, for servers that draw buttons as icons. Empty for a button that only has its label.
    QString IconName;

    bool operator==(const NotificationAction&) const = default;
};

/// A notification ready to be shown. Its texts are plain, and in the user's language.
struct Notification {
    /// It takes the place of the one with the same tag, whichever process posted that. Empty replaces nothing.
    QString Tag;
    QString Title;
    QString Body;
    QString ImagePath;
    /// What a click on the notification opens the window with.
    QString LaunchArgument;
    std::vector<NotificationAction> Buttons;

    /// What the key that the server sends back for a click stands for: a button's argument, or its icon name where the
    /// server drew icons. None for a key of no button, and for a button
    /// that only closes the notification.
    std::optional<NotificationAction> ActionOf(const QString& key) const;

    QByteArray ToJson() const;
    /// Throws `FormatError`.
    static Notification FromJson(const QByteArray& json);

    bool operator==(const Notification&) const = default;
};

} // namespace Orvinel::SolvaneApp::Platform
