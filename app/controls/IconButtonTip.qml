import QtQuick
import Solvane

// Where an icon button's tip stands while the pointer rests on the button. It is a file of its own, so that the tip's
// types are loaded only when a tip is first wanted rather than with every layout that has an icon button.
Item {
    id: place

    property string text
    property Item clearOf

    // A tip that waits for its delay is not to open once its place has left the window: the loader lets the place go
    // before it is deleted, and the window may be gone by then.
    Window.onWindowChanged: if (!Window.window) toolTip.close()

    ToolTip { id: toolTip; text: place.text; clearOf: place.clearOf; Component.onCompleted: open() }
}
