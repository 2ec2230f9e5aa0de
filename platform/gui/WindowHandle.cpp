#include "platform/gui/WindowHandle.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>
#include <xdg-foreign-unstable-v1-client-protocol.h>
#include <xdg-foreign-unstable-v2-client-protocol.h>

#include <cstring>

namespace Orvinel::SolvaneApp::Platform {

/// The export of a surface, asked for on an event queue of its own: Qt reads its own queue on another thread, and a
/// round trip on that one would take its events away from it.
struct WindowHandle::Export {
    Export(wl_display* display, wl_surface* surface)
        : Display(display)
        , Queue(wl_display_create_queue(display))
    {
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), Queue);
        Registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_registry_add_listener(Registry, &RegistryListener, this);
        if (wl_display_roundtrip_queue(Display, Queue) < 0)
            return;

        // Compositors keep the second version; the first is asked only where it is all there is.
        if (ExporterV2) {
            ExportedV2 = zxdg_exporter_v2_export_toplevel(ExporterV2, surface);
            zxdg_exported_v2_add_listener(ExportedV2, &ExportedV2Listener, this);
        } else if (ExporterV1) {
            ExportedV1 = zxdg_exporter_v1_export(ExporterV1, surface);
            zxdg_exported_v1_add_listener(ExportedV1, &ExportedV1Listener, this);
        } else {
            return;
        }
        wl_display_roundtrip_queue(Display, Queue);
    }

    ~Export()
    {
        // Destroying the exported object is what takes the handle back.
        if (ExportedV2)
            zxdg_exported_v2_destroy(ExportedV2);
        if (ExportedV1)
            zxdg_exported_v1_destroy(ExportedV1);
        if (ExporterV2)
            zxdg_exporter_v2_destroy(ExporterV2);
        if (ExporterV1)
            zxdg_exporter_v1_destroy(ExporterV1);
        wl_registry_destroy(Registry);
        wl_display_flush(Display);
        wl_event_queue_destroy(Queue);
    }

    Export(const Export&) = delete;
    Export& operator=(const Export&) = delete;

    static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
    {
        auto& self = *static_cast<Export*>(data);
        if (std::strcmp(interface, zxdg_exporter_v2_interface.name) == 0)
            self.ExporterV2 =
                static_cast<zxdg_exporter_v2*>(wl_registry_bind(registry, name, &zxdg_exporter_v2_interface, 1));
        else if (std::strcmp(interface, zxdg_exporter_v1_interface.name) == 0)
            self.ExporterV1 =
                static_cast<zxdg_exporter_v1*>(wl_registry_bind(registry, name, &zxdg_exporter_v1_interface, 1));
    }

    static void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

    static void OnHandleV2(void* data, zxdg_exported_v2*, const char* handle)
    {
        static_cast<Export*>(data)->Handle = QString::fromUtf8(handle);
    }

    static void OnHandleV1(void* data, zxdg_exported_v1*, const char* handle)
    {
        static_cast<Export*>(data)->Handle = QString::fromUtf8(handle);
    }

    static constexpr wl_registry_listener RegistryListener{.global = OnGlobal, .global_remove = OnGlobalRemoved};
    static constexpr zxdg_exported_v2_listener ExportedV2Listener{.handle = OnHandleV2};
    static constexpr zxdg_exported_v1_listener ExportedV1Listener{.handle = OnHandleV1};

    wl_display* Display;
    wl_event_queue* Queue;
    wl_registry* Registry = nullptr;
    zxdg_exporter_v2* ExporterV2 = nullptr;
    zxdg_exporter_v1* ExporterV1 = nullptr;
    zxdg_exported_v2* ExportedV2 = nullptr;
    zxdg_exported_v1* ExportedV1 = nullptr;
    QString Handle;
};

WindowHandle::WindowHandle(QWindow* window)
{
    if (!window)
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform == "xcb") {
        m_text = "x11:" + QString::number(window->winId(), 16);
        return;
    }
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!platform.startsWith("wayland") || !native)
        return;
    // The surface is there only while the window is shown.
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
    if (!display || !surface)
        return;
    m_export = std::make_unique<Export>(display, surface);
    if (!m_export->Handle.isEmpty())
        m_text = "wayland:" + m_export->Handle;
}

WindowHandle::~WindowHandle() = default;

} // namespace Orvinel::SolvaneApp::Platform
