/*
 * Takes the frame off the free area and caps the natural size to what is left: 1024 x 768 gives
 * 1016 x 724.
 */
#include "app/shell/FirstWindowSize.h"

namespace Orvinel::SolvaneApp::App {

QSize FirstWindowSize(QSize available, QMargins frame)
{
    const QSize room = available.shrunkBy(frame);
    return NaturalWindowSize.boundedTo(room.expandedTo({0, 0}));
}

} // namespace Orvinel::SolvaneApp::App
