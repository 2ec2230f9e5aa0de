/*
 * Redirects the process, through environment variables that its children inherit, to a fresh
 * folder that QTemporaryDir deletes at the end. The helpers work below HOME, so a TemporaryHome
 * has to exist first, or they would write to the user's own home. Make it before the Qt
 * application too, which reads its platform from the environment as it starts.
 */
#include "tests/support/TemporaryHome.h"

#include "platform/base/Text.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"

#include <QDir>

#include <ctime>

namespace Orvinel::SolvaneApp::Testing {

using namespace Platform;

TemporaryHome::TemporaryHome()
    : m_root(QDir::tempPath() + "/solvane-XXXXXX")
{
    if (!m_root.isValid())
        qFatal("Cannot create a temporary home: %s", qPrintable(m_root.errorString()));
    const QByteArray root = QFile::encodeName(m_root.path());

    // Without the XDG folders, programs fall back to places below HOME. LC_ALL and LANGUAGE have
    // to go because they would override the locale set below.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                             "XDG_CACHE_HOME",  "XDG_STATE_HOME",
                             "XDG_SESSION_ID",  "XDG_CURRENT_DESKTOP",
                             "DISPLAY",         "WAYLAND_DISPLAY",
                             "SWAYSOCK",        "QT_QPA_PLATFORMTHEME",
                             "LANGUAGE",        "LC_ALL",
                             "LC_ADDRESS",      "LC_COLLATE",
                             "LC_CTYPE",        "LC_MESSAGES",
                             "LC_NUMERIC",      "LC_TIME",
                             "http_proxy",      "https_proxy",
                             "all_proxy",       "HTTP_PROXY",
                             "HTTPS_PROXY",     "ALL_PROXY"})
        qunsetenv(name);
    qputenv("HOME", root);
    qputenv("XDG_RUNTIME_DIR", root);
    qputenv("XDG_CONFIG_DIRS", root + "/etc/xdg");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + root + "/session-bus");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + root + "/system-bus");
    qputenv("GIO_EXTRA_MODULES", SOLVANE_GIO_MODULES);
    // GIO's remote file systems are a service of the user's session, which the test's own bus lacks: their module would
    // only look for it there, and keep what it allocated for that until the program ends.
    qputenv("GIO_USE_VFS", "local");
    qputenv("GSETTINGS_BACKEND", "refusing-keyfile");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The home's bin folder comes first, so a script there hides a real program of the same name,
    // while the others stay within reach.
    qputenv("PATH", root + "/bin:" + qgetenv("PATH"));
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_MESSAGES", "en_US.UTF-8");
    qputenv("LC_NUMERIC", "en_US.UTF-8");
    qputenv("LC_TIME", "en_US.UTF-8");
    qputenv("TZ", "UTC");
    // Makes the C library take up the changed TZ.
    tzset();

    // A test that forgets to set up a picture service must not reach the real one.
    for (const char* host : {"BingHost", "BingChinaHost", "SpotlightHost"})
        Configure(host, "localhost:1");
}

Folder Home()
{
    return Folder(QDir::homePath());
}

File MakeFile(const QString& relativePath, const QByteArray& content)
{
    const File file(Home().Path() + '/' + relativePath);
    file.Parent().Create();
    WriteAtomically(file, content);
    return file;
}

Folder MakeFolder(const QString& relativePath)
{
    return Folder(Home().Path() + '/' + relativePath).Create();
}

void Configure(const QString& key, const QString& value, const QString& group)
{
    // The last line for a key wins.
    const File file = XdgFolders::Configuration().FileNamed("solvane.conf");
    // The old content is kept and a new group follows it, even if that group is there already. A
    // test's Configure("BingHost", "localhost:2") adds another [Services] after the constructor's,
    // and its value holds.
    const QByteArray before = file.Exists() ? file.ReadAll() : QByteArray();
    WriteAtomically(file, before + Format("[{0}]\n{1}={2}\n", group, key, value).toUtf8());
}

void InstallFakeProgram(const QString& name, const QByteArray& script)
{
    const File file = MakeFile("bin/" + name, "#!/bin/sh\n" + script + '\n');
    // Without the execute permission, the search of the PATH would pass the script over.
    QFile::setPermissions(file.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace Orvinel::SolvaneApp::Testing
