import QtQuick
import Solvane

// Where an icon button's tip stands while the pointer rests on the button. It is a file of its own, so that the tip's
// types are loaded only when a tip is first wanted rather than with every layout that has an icon button.
Item {
    id: place

    property string text
    property Item clearOf

    // The tip opens only within a window, and closes as its place leaves it: a loader may make the place while the
    // button is out of the window, and it lets the place go before deleting it.
    ToolTip { text: place.text; clearOf: place.clearOf; visible: place.Window.window !== null }
}
