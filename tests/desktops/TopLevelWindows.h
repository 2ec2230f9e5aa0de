#pragma once

#include <QJsonObject>
#include <QStringList>

/// The windows that a screen shows, each by a line that tells which it is.
namespace Orvinel::SolvaneApp::Testing::TopLevelWindows {

struct Count {
    /// Those that the desktop says are its background or its panels. Some desktops map them only as they draw their
    /// first picture.
    QStringList DesktopsOwn;
    /// The applications', their popups and notifications among them.
    QStringList Others;
};

/// The mapped children of the root window on the display that `DISPLAY` names. Through a window manager's frame, the
/// window in it that the manager marked as managed tells what the frame holds.
Count OnX11();

/// The views in sway's tree, tiled or floating. Its background and bars are layers, which hold no view, so none is the
/// desktop's own.
Count OnSway(const QJsonObject& tree);

} // namespace Orvinel::SolvaneApp::Testing::TopLevelWindows
