#pragma once

#include "platform/base/Event.h"
#include "platform/storage/FileLock.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace Orvinel::SolvaneApp::Platform {

/// What a start of the window asks for.
struct Activation {
    enum class Kind { Launch, Notification, Protocol };

    Kind Type = Kind::Launch;
    /// A page's identifier, a notification's argument or an address; empty for a plain start.
    QString Argument;
    /// The desktop's permission to take the focus: an xdg-activation token on Wayland, a startup notification's id
    /// on X11.
    QString Token;

    /// The permission that the desktop gave a start in its environment, taken out of it: it is for this start
    /// alone, and the programs that the window starts, the agent among them, would otherwise present it as theirs.
    static QString TakeTokenFromEnvironment();

    /// What the window's command line `[PAGE | ADDRESS | --toast=ARGUMENT]` asks for; none for one that makes no
    /// sense.
    static std::optional<Activation> FromArguments(const QStringList& arguments, const QString& token);
};

/// Keeps the window to one a user. The first is `org.freedesktop.Application` on the session bus, where later starts
/// and the desktop reach it.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    enum class Outcome {
        First,
        HandedOver,
        /// Another one runs, and there is no bus to reach it by or it does not answer.
        Unreachable,
    };

    ~SingleInstance() override;

    /// Becomes the one instance, or hands the activation to the one that runs.
    Outcome Claim(const Activation& activation);

    Event<Activation> Activated;

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& addresses, const QVariantMap& platformData);
    /// The actions are "page" and "toast", each with one text.
    void ActivateAction(const QString& name, const QVariantList& parameters, const QVariantMap& platformData);

private:
    std::optional<FileLock> m_lock;
    bool m_ownsName = false;
};

} // namespace Orvinel::SolvaneApp::Platform
