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
const char DesktopName[] = "org.xfce.xfdesktop";
constexpr int NoImageStyle = 0;
constexpr int ZoomedStyle = 5;

QDBusMessage Method(const QString& name)
{
    return QDBusMessage::createMethodCall("org.xfce.Xfconf", "/org/xfce/Xfconf", "org.xfce.Xfconf", name);
}

/// Calls on xfdesktop itself, if it is there.
QCoro::Task<> CallDesktopAsync(QString method, QVariantList arguments = {})
{
    const auto call = QDBusMessage::createMethodCall(DesktopName, "/org/xfce/xfdesktop", "org.gtk.Actions", method);
    try {
        co_await CallAsync(call, arguments);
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

QCoro::Task<> XfceDesktop::SetBackgroundAsync(StorageFile picture) const
{
    // While xfdesktop starts it may write its default picture over ours. It answers once that is over.
    co_await CallDesktopAsync("List");
    const QVariantMap before = co_await ReadAsync();
    const std::set<QString> backdrops = Backdrops(before, co_await ConnectedMonitorsAsync());
    if (backdrops.empty())
        throw DesktopNotReadyException(NotReady("xfdesktop"));

    bool isInUse = false;
    try {
        for (const QString& backdrop : backdrops) {
            co_await WriteAsync(backdrop + "last-image", picture.Path());
            isInUse = true;
            if (before[backdrop + "image-style"].toInt() == NoImageStyle)
                co_await WriteAsync(backdrop + "image-style", ZoomedStyle);
        }
        const QVariantMap after = co_await ReadAsync();
        for (const QString& backdrop : backdrops) {
            if (after[backdrop + "last-image"] != picture.Path())
                throw DesktopException(NotKept(backdrop + "last-image"));
        }
    } catch (const DesktopException& error) {
        if (isInUse)
            throw DesktopUnconfirmedException(error.Message());
        throw;
    }

    // A change that comes before its first picture is drawn, as at login, would leave the screen black.
    co_await CallDesktopAsync("Activate", {"reload", QVariantList(), QVariantMap()});
}

} // namespace Orvinel::SolvaneApp::Platform
