/*
 * Builds the text that names a window to the desktop portal, in the constructor and once for all.
 * Each early return leaves the text empty, which stands for no parent window, so callers need no
 * separate error path.
 */
#include "platform/gui/WindowHandle.h"

#include "platform/base/Exceptions.h"
#include "platform/libraries/WaylandLibrary.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace Orvinel::SolvaneApp::Platform {

WindowHandle::WindowHandle(QWindow* window)
{
    if (!window)
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform == "xcb") {
        // In hexadecimal without a prefix: id 255 gives "x11:ff". Asking for winId creates the
        // native window if there is none yet.
        m_text = "x11:" + QString::number(window->winId(), 16);
        return;
    }
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    // A prefix test, since the platform may also be called "wayland-egl".
    if (!platform.startsWith("wayland") || !native)
        return;
    // The surface is there only while the window is shown.
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
    if (!display || !surface)
        return;
    try {
        m_export = WaylandLibrary::Get().ExportSurface(display, surface);
    } catch (const std::exception& error) {
        // The chooser opens all the same, only not over the window.
        PrintError(MessageOf(error));
        return;
    }
    if (!m_export->Handle().isEmpty())
        m_text = "wayland:" + m_export->Handle();
}

WindowHandle::~WindowHandle() = default;

} // namespace Orvinel::SolvaneApp::Platform
