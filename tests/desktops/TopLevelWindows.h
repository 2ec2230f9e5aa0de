#pragma once

#include <QJsonObject>
#include <QStringList>

/// The windows that a screen shows beyond the desktop's own, each by a line that tells which it is. The desktop's own
/// are those that it says are its background or its panels; they may come and go as it draws.
namespace Orvinel::SolvaneApp::Testing::TopLevelWindows {

/// The mapped children of the root window on the display that `DISPLAY` names. Through a window manager's frame, the
/// window in it that the manager marked as managed tells what the frame holds.
QStringList OnX11();

/// The views in sway's tree, tiled or floating. Its background and bars are layers, which hold no view.
QStringList OnSway(const QJsonObject& tree);

} // namespace Orvinel::SolvaneApp::Testing::TopLevelWindows
