/*
 * Keeps the window to one process for each session bus: a start either takes the application's bus
 * name or sends what it asks for to the process that holds it. FromArguments turns a command line
 * into an Activation, MessageFor turns that into a D-Bus call, and in the receiving process the
 * slots turn the call back into an Activation and raise Activated. The action names must therefore
 * match in MessageFor and ActivateAction. Without a bus, a file lock decides who is first, and
 * nothing is handed over.
 */
#include "platform/gui/SingleInstance.h"

#include "platform/system/Package.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

namespace Orvinel::SolvaneApp::Platform {

namespace {

const char Path[] = "/org/orvinel/Solvane";
const char Interface[] = "org.freedesktop.Application";
/// Newer launchers send the token under both names, older ones, and those of X11, only as a startup id.
const char TokenKey[] = "activation-token";
const char StartupIdKey[] = "desktop-startup-id";

QString TokenOf(const QVariantMap& platformData)
{
    const QString token = platformData.value(TokenKey).toString();
    return token.isEmpty() ? platformData.value(StartupIdKey).toString() : token;
}

QDBusMessage MessageFor(const Activation& activation)
{
    const auto call = [](const char* method) {
        auto message = QDBusMessage::createMethodCall(Package::ApplicationId, Path, Interface, method);
        // A name just given up would otherwise make the bus start a new process; this way the call
        // fails and Claim tries for the name again.
        message.setAutoStartService(false);
        return message;
    };
    QVariantMap platformData;
    if (!activation.Token.isEmpty())
        platformData = {{TokenKey, activation.Token}, {StartupIdKey, activation.Token}};
    if (activation.Type == Activation::Kind::Protocol)
        return call("Open") << QStringList{activation.Argument} << platformData;
    const QString action = activation.Type == Activation::Kind::Notification ? "toast" : "page";
    return call("ActivateAction") << action << QVariant(QVariantList{activation.Argument}) << platformData;
}

} // namespace

std::optional<Activation> Activation::FromArguments(const QStringList& arguments, const QString& token)
{
    // With no arguments this is empty, which ends below as a plain Launch.
    const QString argument = arguments.value(0);
    if (arguments.size() > 1)
        return std::nullopt;
    // Must come before the general dash check, which would turn it down. `--toast=a=b` gives
    // "a=b", as only the first equals sign divides.
    if (argument.startsWith("--toast="))
        return Activation{Kind::Notification, argument.section('=', 1), token};
    if (argument.startsWith('-'))
        return std::nullopt;
    return Activation{argument.contains(':') ? Kind::Protocol : Kind::Launch, argument, token};
}

QString Activation::TakeTokenFromEnvironment()
{
    QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty())
        token = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
    return token;
}

SingleInstance::~SingleInstance()
{
    if (m_ownsName)
        QDBusConnection::sessionBus().unregisterService(Package::ApplicationId);
}

SingleInstance::Outcome SingleInstance::Claim(const Activation& activation)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_lock = FileLock::TryAcquire("window");
        return m_lock ? Outcome::First : Outcome::Unreachable;
    }

    // Exported before the name is taken, so that a caller who finds the name finds the slots too.
    bus.registerObject(Path, this, QDBusConnection::ExportAllSlots);
    // The one that runs may be closing just now, which frees the name for a second try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_ownsName = bus.registerService(Package::ApplicationId);
        if (m_ownsName)
            return Outcome::First;
        // Blocks until the other process answers. An error reply leads to the second attempt, and
        // after that to Unreachable.
        if (bus.call(MessageFor(activation)).type() == QDBusMessage::ReplyMessage)
            return Outcome::HandedOver;
    }
    return Outcome::Unreachable;
}

void SingleInstance::Activate(const QVariantMap& platformData)
{
    ActivateAction("page", {}, platformData);
}

void SingleInstance::Open(const QStringList& addresses, const QVariantMap& platformData)
{
    Activated.Raise({Activation::Kind::Protocol, addresses.value(0), TokenOf(platformData)});
}

void SingleInstance::ActivateAction(const QString& name, const QVariantList& parameters,
                                    const QVariantMap& platformData)
{
    Activated.Raise({name == "toast" ? Activation::Kind::Notification : Activation::Kind::Launch,
                     parameters.value(0).toString(), TokenOf(platformData)});
}

} // namespace Orvinel::SolvaneApp::Platform
