/*
 * Obtains a handle for a Wayland window through the xdg-foreign protocol, by which another client
 * can refer to it. The constructor does all the asking in two blocking round trips: the first
 * finds the compositor's exporter, the second brings the handle. The listeners store their results
 * in the object, and the handle stays empty when a step fails. The export lasts as long as the
 * object.
 */
#include "platform/libraries/WaylandLibrary.h"

#include <wayland-client.h>
#include <xdg-foreign-unstable-v1-client-protocol.h>
#include <xdg-foreign-unstable-v2-client-protocol.h>

#include <cstring>

namespace Orvinel::SolvaneApp::Platform {
namespace {

/// The export of a surface, asked for on an event queue of its own: Qt reads its own queue on another thread, and a
/// round trip on that one would take its events away from it.
class SurfaceExport : public WaylandLibrary::Export {
public:
    SurfaceExport(wl_display* display, wl_surface* surface)
        : m_display(display)
        , m_queue(wl_display_create_queue(display))
    {
        // New proxies inherit the queue of the proxy that creates them. Through the wrapper the
        // registry is on this queue from its birth; moving it there afterwards would leave a gap
        // in which Qt's thread could dispatch its events.
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), m_queue);
        m_registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_registry_add_listener(m_registry, &RegistryListener, this);
        // The compositor announces its globals before it answers the round trip, so OnGlobal has
        // seen each of them when this returns. A negative result means that the connection has
        // failed.
        if (wl_display_roundtrip_queue(m_display, m_queue) < 0)
            return;

        // Compositors keep the second version; the first is asked only where it is all there is.
        if (m_exporterV2) {
            m_exportedV2 = zxdg_exporter_v2_export_toplevel(m_exporterV2, surface);
            zxdg_exported_v2_add_listener(m_exportedV2, &ExportedV2Listener, this);
        } else if (m_exporterV1) {
            m_exportedV1 = zxdg_exporter_v1_export(m_exporterV1, surface);
            zxdg_exported_v1_add_listener(m_exportedV1, &ExportedV1Listener, this);
        } else {
            return;
        }
        // The handle is sent in response to the export, so it has arrived by the end of this round
        // trip. If the trip fails, the handle stays empty.
        wl_display_roundtrip_queue(m_display, m_queue);
    }

    ~SurfaceExport() override
    {
        // Destroying the exported object is what takes the handle back.
        if (m_exportedV2)
            zxdg_exported_v2_destroy(m_exportedV2);
        if (m_exportedV1)
            zxdg_exported_v1_destroy(m_exportedV1);
        if (m_exporterV2)
            zxdg_exporter_v2_destroy(m_exporterV2);
        if (m_exporterV1)
            zxdg_exporter_v1_destroy(m_exporterV1);
        // The registry goes before the queue, as do the objects above, because a queue must
        // outlive the proxies attached to it. The flush sends the destroy requests now instead of
        // with the next traffic.
        wl_registry_destroy(m_registry);
        wl_display_flush(m_display);
        wl_event_queue_destroy(m_queue);
    }

    // The listeners hold this object's address, and a copy would destroy the same proxies again.
    SurfaceExport(const SurfaceExport&) = delete;
    SurfaceExport& operator=(const SurfaceExport&) = delete;

    const QString& Handle() const override { return m_handle; }

private:
    // Runs within the first round trip, once for each global. It binds version 1 of either
    // exporter, whatever higher version is announced.
    static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
    {
        auto& self = *static_cast<SurfaceExport*>(data);
        if (std::strcmp(interface, zxdg_exporter_v2_interface.name) == 0)
            self.m_exporterV2 =
                static_cast<zxdg_exporter_v2*>(wl_registry_bind(registry, name, &zxdg_exporter_v2_interface, 1));
        else if (std::strcmp(interface, zxdg_exporter_v1_interface.name) == 0)
            self.m_exporterV1 =
                static_cast<zxdg_exporter_v1*>(wl_registry_bind(registry, name, &zxdg_exporter_v1_interface, 1));
    }

    // Has to exist although it does nothing: libwayland aborts when an event meets a null listener
    // entry.
    static void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

    static void OnHandleV2(void* data, zxdg_exported_v2*, const char* handle)
    {
        // The text belongs to the event and is gone after the callback, hence the copy.
        static_cast<SurfaceExport*>(data)->m_handle = QString::fromUtf8(handle);
    }

    static void OnHandleV1(void* data, zxdg_exported_v1*, const char* handle)
    {
        static_cast<SurfaceExport*>(data)->m_handle = QString::fromUtf8(handle);
    }

    // libwayland keeps the pointer to a listener table rather than a copy, so the tables are
    // static.
    static constexpr wl_registry_listener RegistryListener{.global = OnGlobal, .global_remove = OnGlobalRemoved};
    static constexpr zxdg_exported_v2_listener ExportedV2Listener{.handle = OnHandleV2};
    static constexpr zxdg_exported_v1_listener ExportedV1Listener{.handle = OnHandleV1};

    wl_display* m_display;
    wl_event_queue* m_queue;
    wl_registry* m_registry = nullptr;
    zxdg_exporter_v2* m_exporterV2 = nullptr;
    zxdg_exporter_v1* m_exporterV1 = nullptr;
    zxdg_exported_v2* m_exportedV2 = nullptr;
    zxdg_exported_v1* m_exportedV1 = nullptr;
    QString m_handle;
};

/// The module's side of `WaylandLibrary`.
class WaylandModule : public WaylandLibrary {
public:
    std::unique_ptr<Export> ExportSurface(wl_display* display, wl_surface* surface) const override
    {
        // Returns an object even when the export failed; an empty handle tells the caller so.
        return std::make_unique<SurfaceExport>(display, surface);
    }
};

} // namespace
} // namespace Orvinel::SolvaneApp::Platform

// C linkage keeps the symbol's name unmangled, so that it can be looked up by name. The module
// stays the library's own, and callers must not delete it.
extern "C" const Orvinel::SolvaneApp::Platform::WaylandLibrary* SolvaneWaylandLibrary()
{
    static const Orvinel::SolvaneApp::Platform::WaylandModule library;
    return &library;
}
