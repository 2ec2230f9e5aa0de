/*
 * Sets Plasma's desktop and lock-screen pictures, and reads each setting back, since a call that
 * succeeds doesn't prove that the value was kept. The background goes through a script that the
 * running shell evaluates over D-Bus, whose one printed word decides the outcome. The lock screen
 * goes through KDE's command-line tools, one key at a time.
 */
#include "platform/desktop/PlasmaDesktop.h"

#include "platform/base/Text.h"
#include "platform/desktop/DesktopCalls.h"

#include <QStandardPaths>

namespace Orvinel::SolvaneApp::Platform {
namespace {

using namespace DesktopCalls;

const char ShellName[] = "org.kde.plasmashell";

// The address is percent-encoded, so it holds no quotation mark, backslash or line break to end its string with.
const char Script[] = R"(
    const address = "{0}";
    const all = desktops();
    const kept = all.filter(desktop => {
        desktop.wallpaperPlugin = "org.kde.image";
        desktop.currentConfigGroup = ["Wallpaper", "org.kde.image", "General"];
        desktop.writeConfig("Image", address);
        return desktop.readConfig("Image") == address;
    });
    print(all.length == 0 ? "starting" : kept.length == all.length ? "kept" : "lost");
)";

QString ConfigurationTool(const QString& name)
{
    // Falls back to 5 even when neither tool is installed, so a missing tool only shows when it is
    // run.
    return name + (QStandardPaths::findExecutable(name + '6').isEmpty() ? '5' : '6');
}

QCoro::Task<> SetLockerKeyAsync(QStringList groups, QString key, QString value)
{
    // Shared by the write and the read, so both address the same key. The order of the groups is
    // their nesting, outermost first.
    QStringList place{"--file", "kscreenlockerrc", "--key", key};
    for (const QString& group : groups)
        place << "--group" << group;

    co_await RunAsync(ConfigurationTool("kwriteconfig"), place + QStringList{value});
    // The tool ends what it prints with a line break, so the expected value needs one too.
    if (co_await RunAsync(ConfigurationTool("kreadconfig"), place) != value + '\n')
        throw DesktopException(NotKept("kscreenlockerrc " + key));
}

} // namespace

QCoro::Task<> PlasmaDesktop::SetBackgroundAsync(File picture) const
{
    const auto evaluate =
        QDBusMessage::createMethodCall(ShellName, "/PlasmaShell", "org.kde.PlasmaShell", "evaluateScript");
    const QString script = Format(Script, picture.Url().toString(QUrl::FullyEncoded));
    const QString answer = (co_await CallAsync(evaluate, {script})).toString().trimmed();
    if (answer == "starting")
        throw DesktopNotReadyException(NotReady(ShellName));
    // Any answer but "kept" ends here, an empty one included. Some desktops may already show the
    // picture, hence unconfirmed.
    if (answer != "kept")
        throw DesktopUnconfirmedException(NotKept("org.kde.image Image"));
}

QCoro::Task<> PlasmaDesktop::SetLockScreenAsync(File picture) const
{
    co_await SetLockerKeyAsync({"Greeter"}, "WallpaperPlugin", "org.kde.image");
    co_await SetLockerKeyAsync({"Greeter", "Wallpaper", "org.kde.image", "General"}, "Image",
                               picture.Url().toString(QUrl::FullyEncoded));
}

} // namespace Orvinel::SolvaneApp::Platform
