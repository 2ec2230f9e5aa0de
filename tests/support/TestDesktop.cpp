#include "tests/support/TestDesktop.h"

#include "platform/system/IniFile.h"
#include "tests/support/TemporaryHome.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace Orvinel::SolvaneApp::Testing {

using namespace Platform;

namespace {

/// GLib's key file of settings, and what the tests' store of GIO keeps beside it.
QString SettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/glib-2.0/settings/";
}

std::optional<File> PictureOf(const QString& group)
{
    const QString quoted = ReadIniGroup(SettingsFolder() + "keyfile", group).Get("picture-uri");
    if (quoted.isEmpty())
        return std::nullopt;
    return File(QUrl(quoted.mid(1).chopped(1)).toLocalFile());
}

} // namespace

TestDesktop::TestDesktop()
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
}

std::optional<File> TestDesktop::Background() const
{
    return PictureOf("org/gnome/desktop/background");
}

std::optional<File> TestDesktop::LockScreen() const
{
    return PictureOf("org/gnome/desktop/screensaver");
}

void TestDesktop::Refuse(const QByteArrayList& keys) const
{
    // As without a session bus: setting a key succeeds, and changes nothing.
    QDir().mkpath(SettingsFolder());
    QFile refused(SettingsFolder() + "refused");
    ASSERT_TRUE(refused.open(QIODevice::WriteOnly));
    refused.write(keys.join('\n') + '\n');
}

void TestDesktop::Accept() const
{
    QFile::remove(SettingsFolder() + "refused");
}

} // namespace Orvinel::SolvaneApp::Testing
