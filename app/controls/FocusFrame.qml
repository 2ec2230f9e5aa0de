pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Solvane

// Rings its parent while the control has the keyboard's focus. Qt's `visualFocus` counts only focus that Tab moved, so
// the ring also shows where the keyboard is in use and the focus came back from a dialog or was given by one. The ring
// is made when it first shows, as most controls never have the focus.
LazyItem {
    id: frame

    required property T.Control control
    property real radius: ((parent as Rectangle) ? (parent as Rectangle).radius : Theme.controlRadius) - anchors.margins

    anchors.fill: parent
    anchors.margins: -3
    // The cue comes first, so that it is there, and hears the keys, before the first control takes the focus.
    isShown: (FocusCue.isKeyboardInUse && control.activeFocus && control.focusReason !== Qt.MouseFocusReason)
        || control.visualFocus

    sourceComponent: Rectangle {
        radius: frame.radius
        color: "transparent"
        border.width: 2
        border.color: Theme.isHighContrast ? Theme.text : Theme.accent
    }
}
