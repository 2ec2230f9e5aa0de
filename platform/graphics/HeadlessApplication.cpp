#include "platform/graphics/HeadlessApplication.h"

#include "platform/base/Exceptions.h"
#include "platform/base/ScopedEnvironmentVariable.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace Orvinel::SolvaneApp::Platform {

std::unique_ptr<QCoreApplication> CreateHeadlessApplication(int& argc, char** argv)
{
    // The cheapest platform that has fontconfig's fonts: "offscreen" would load the X11 and OpenGL libraries.
    const ScopedEnvironmentVariable platform("QT_QPA_PLATFORM", "minimal:enable_fonts");
    // GTK's theme ends the process when it finds no display.
    const ScopedEnvironmentVariable theme("QT_QPA_PLATFORMTHEME", "");
    const ScopedEnvironmentVariable plugins("QT_QPA_GENERIC_PLUGINS", "");
    // Qt looks for a Wayland session whichever platform it is given, and warns of what it finds or misses.
    const QtMessageHandler handler = qInstallMessageHandler([](QtMsgType type, const auto&, const QString& message) {
        if (type != QtWarningMsg)
            PrintError(message);
    });
    const auto restore = qScopeGuard([handler] { qInstallMessageHandler(handler); });
    QGuiApplication::setDesktopSettingsAware(false);
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace Orvinel::SolvaneApp::Platform
