#pragma once

#include "platform/libraries/WaylandLibrary.h"

#include <QString>

#include <memory>

class QWindow;

namespace Orvinel::SolvaneApp::Platform {

/// The handle by which another program's window can be put over one of ours, as the desktop portal puts its chooser
/// over the window that asked. On X11 it is the window's id. On Wayland the compositor hands one out for the
/// window's surface, through the xdg-foreign protocol, and it holds for as long as this object lives. It is empty
/// elsewhere, and where the compositor exports no surfaces.
class WindowHandle {
public:
    explicit WindowHandle(QWindow* window);
    ~WindowHandle();
    WindowHandle(const WindowHandle&) = delete;
    WindowHandle& operator=(const WindowHandle&) = delete;

    /// As the portal takes it: `wayland:HANDLE`, `x11:XID` or empty.
    const QString& Text() const { return m_text; }

private:
    std::unique_ptr<WaylandLibrary::Export> m_export;
    QString m_text;
};

} // namespace Orvinel::SolvaneApp::Platform
