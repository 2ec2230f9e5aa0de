#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <sanitizer/common_interface_defs.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

/// What every fuzz target has in common.
namespace Orvinel::SolvaneApp::Fuzzing {

/// Points the process at an empty home, so that nothing the code under test reads or stores is the user's, and makes
/// the application object that settings and telemetry need. For `LLVMFuzzerInitialize`.
inline void StartInEmptyHome(int* argc, char*** argv)
{
    static QTemporaryDir root(QDir::tempPath() + "/solvane-fuzz-XXXXXX");
    if (!root.isValid()) {
        std::fprintf(stderr, "Cannot create a temporary home.\n");
        std::exit(EXIT_FAILURE);
    }
    const QByteArray path = QFile::encodeName(root.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "DISPLAY",
                             "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL"})
        qunsetenv(name);
    qputenv("HOME", path);
    qputenv("XDG_RUNTIME_DIR", path);
    qputenv("XDG_CONFIG_DIRS", path + "/etc/xdg");
    // No bus: nothing that a target runs may reach the user's session.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path + "/no-bus");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + path + "/no-bus");
    qputenv("LANG", "C.UTF-8");
    qputenv("TZ", "UTC");
    tzset();
    static QCoreApplication application(*argc, *argv);
}

/// Ends the run as a finding when a property that the code promises does not hold.
inline void Require(bool holds, const char* property)
{
    if (!holds) {
        // Where libFuzzer has closed the standard error, this still reaches its log.
        __sanitizer_report_error_summary(qPrintable(QString("SUMMARY: Broken: ") + property));
        std::abort();
    }
}

} // namespace Orvinel::SolvaneApp::Fuzzing
