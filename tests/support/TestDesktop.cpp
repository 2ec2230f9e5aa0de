#include "tests/support/TestDesktop.h"

#include "platform/system/IniFile.h"
#include "tests/support/TemporaryHome.h"

#include <QStandardPaths>

namespace Orvinel::SolvaneApp::Testing {

using namespace Platform;

namespace {

std::optional<File> PictureOf(const QString& group)
{
    const QString configuration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString quoted = ReadIniGroup(configuration + "/glib-2.0/settings/keyfile", group).Get("picture-uri");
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

void TestDesktop::Refuse() const
{
    // As without a session bus: setting a key succeeds, and changes nothing.
    InstallFakeProgram("gsettings", R"([ "$1" = set ] || PATH=${PATH#*"$HOME/bin:"} exec gsettings "$@")");
}

void TestDesktop::Accept() const
{
    QFile::remove(Home().Path() + "/bin/gsettings");
}

} // namespace Orvinel::SolvaneApp::Testing
