#pragma once

#include <QString>

class QWindow;

namespace Orvinel::SolvaneApp::Platform {

/// Brings a window to the front with the permission that the desktop gave the start which asked for it, as its
/// launcher does: on Wayland an xdg-activation token, on X11 a startup notification's id, whose `_TIME` is when the
/// user asked. Without one, the desktop decides, and may only say that the window is ready.
namespace WindowActivation {

/// Shows the window, or brings it forward where it is shown already, and ends the launcher's wait for the start.
void Activate(QWindow& window, const QString& token);

/// The `_TIME` of a startup notification's id, in the X server's milliseconds; 0 where it has none.
quint32 UserTimeOf(const QString& startupId);

} // namespace WindowActivation

} // namespace Orvinel::SolvaneApp::Platform
