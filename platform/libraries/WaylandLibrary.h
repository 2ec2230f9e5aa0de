#pragma once

#include <QString>

#include <memory>

struct wl_display;
struct wl_surface;

namespace Orvinel::SolvaneApp::Platform {

/// The Wayland protocols that the window speaks beside Qt, in a module of their own: only a Wayland session needs
/// them, where Qt has loaded Wayland's client library already, and linking that library cost every other start of the
/// window about half a millisecond.
class WaylandLibrary {
public:
    virtual ~WaylandLibrary() = default;

    /// The module, loaded at the first call, as `LoadedLibraries::Get` loads its own. Throws where it is missing.
    static const WaylandLibrary& Get();

    /// A surface that the compositor has exported, through the xdg-foreign protocol, for as long as it lives.
    class Export {
    public:
        virtual ~Export() = default;
        /// The compositor's handle of the surface, empty where it exports none.
        virtual const QString& Handle() const = 0;
    };

    /// Asks the compositor of the display for a handle of the surface, and waits for its answer.
    virtual std::unique_ptr<Export> ExportSurface(wl_display* display, wl_surface* surface) const = 0;

    /// The function of the module that gives its one instance, as `const WaylandLibrary* SolvaneWaylandLibrary()`.
    static constexpr char EntryPoint[] = "SolvaneWaylandLibrary";
};

} // namespace Orvinel::SolvaneApp::Platform
