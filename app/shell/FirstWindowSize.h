#pragma once

#include <QMargins>
#include <QSize>

namespace Orvinel::SolvaneApp::App {

/// The window's own size, where the screen leaves room for it.
inline constexpr QSize NaturalWindowSize{1120, 780};

/// A title bar and borders as window managers commonly draw them. The window has no frame until it is first shown, and
/// the first size is needed before.
inline constexpr QMargins TypicalWindowFrame{4, 40, 4, 4};

/// The size that the window opens at: its natural size, or less where the screen's free area (without panels) is
/// smaller, so that the frame and the title bar stay on the screen too.
QSize FirstWindowSize(QSize available, QMargins frame = TypicalWindowFrame);

} // namespace Orvinel::SolvaneApp::App
