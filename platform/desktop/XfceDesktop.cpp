#include "platform/desktop/XfceDesktop.h"

#include "platform/base/Text.h"
#include "platform/desktop/DesktopCalls.h"

#include <QDBusArgument>
#include <QRegularExpression>
#include <QStandardPaths>

#include <set>

namespace Orvinel::SolvaneApp::Platform {
namespace {

using namespace DesktopCalls;

const char Channel[] = "xfce4-desktop";
constexpr int NoImageStyle = 0;
constexpr int ZoomedStyle = 5;

QDBusMessage Method(const QString& name)
{
    return QDBusMessage::createMethodCall("org.xfce.Xfconf", "/org/xfce/Xfconf", "org.xfce.Xfconf", name);
}

/// Without this, a change that comes before xfdesktop has drawn its first picture leaves the screen black.
QCoro::Task<> ReloadAsync()
{
    const auto activate =
        QDBusMessage::createMethodCall("org.xfce.xfdesktop", "/org/xfce/xfdesktop", "org.gtk.Actions", "Activate");
    try {
        co_await CallAsync(activate, {"reload", QVariantList(), QVariantMap()});
    } catch (const DesktopException&) {
        // One that starts later reads the properties then.
    }
}

QCoro::Task<QVariantMap> ReadAsync()
{
    try {
        co_return qdbus_cast<QVariantMap>(co_await CallAsync(Method("GetAllProperties"), {Channel, "/"}));
    } catch (const DesktopException&) {
        // A channel exists only once it has been written to. Any other trouble comes up again when writing.
        co_return QVariantMap();
    }
}

QCoro::Task<> WriteAsync(QString property, QVariant value)
{
    co_await CallAsync(Method("SetProperty"), {Channel, property, QVariant::fromValue(QDBusVariant(value))});
}

/// A monitor has no properties before xfdesktop has seen it, so the X server is asked for the names.
QCoro::Task<QStringList> ConnectedMonitorsAsync()
{
    static const QRegularExpression Line(R"(^ *\d+: [+*]*(\S+))", QRegularExpression::MultilineOption);

    QStringList names;
    if (!QStandardPaths::findExecutable("xrandr").isEmpty()) {
        const ProgramResult result = co_await TryRunAsync("xrandr", {"--listactivemonitors"});
        for (const QRegularExpressionMatch& line : Line.globalMatch(result.Output))
            names << line.captured(1);
    }
    co_return names;
}

/// The paths under which the backdrops keep their properties, those of unplugged monitors included.
std::set<QString> Backdrops(const QVariantMap& properties, const QStringList& monitors)
{
    static const QRegularExpression Backdrop(R"(^/backdrop/screen\d+/monitor[^/]+/workspace\d+/)");

    std::set<QString> backdrops;
    const int sharedWorkspace = properties["/backdrop/single-workspace-number"].toInt();
    for (const QString& monitor : monitors)
        backdrops.insert(Format("/backdrop/screen0/monitor{0}/workspace{1}/", monitor, sharedWorkspace));
    for (const QString& property : properties.keys()) {
        if (const auto match = Backdrop.match(property); match.hasMatch())
            backdrops.insert(match.captured());
    }
    return backdrops;
}

} // namespace

QCoro::Task<> XfceDesktop::SetBackgroundAsync(File picture) const
{
    QVariantMap properties = co_await ReadAsync();
    const std::set<QString> backdrops = Backdrops(properties, co_await ConnectedMonitorsAsync());
    if (backdrops.empty())
        throw DesktopNotReadyException(NotReady("xfdesktop"));

    const auto isKept = [&](const QString& backdrop) { return properties[backdrop + "last-image"] == picture.Path(); };
    bool isInUse = false;
    try {
        // A starting xfdesktop may write its default picture over ours. That is over once it has answered.
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (const QString& backdrop : backdrops) {
                co_await WriteAsync(backdrop + "last-image", picture.Path());
                isInUse = true;
                if (properties[backdrop + "image-style"].toInt() == NoImageStyle)
                    co_await WriteAsync(backdrop + "image-style", ZoomedStyle);
            }
            co_await ReloadAsync();
            properties = co_await ReadAsync();
            if (std::ranges::all_of(backdrops, isKept))
                co_return;
        }
    } catch (const DesktopException& error) {
        if (isInUse)
            throw DesktopUnconfirmedException(error.Message());
        throw;
    }
    throw DesktopUnconfirmedException(NotKept(Format("{0} last-image", Channel)));
}

} // namespace Orvinel::SolvaneApp::Platform
