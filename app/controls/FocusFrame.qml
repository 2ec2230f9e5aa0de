import QtQuick
import QtQuick.Templates as T
import Solvane

// Rings its parent while the control has the keyboard's focus. Qt's `visualFocus` counts only focus that Tab moved, so
// the ring also shows where the keyboard is in use and the focus came back from a dialog or was given by one.
Rectangle {
    required property T.Control control

    anchors.fill: parent
    anchors.margins: -3
    radius: ((parent as Rectangle) ? (parent as Rectangle).radius : Theme.controlRadius) - anchors.margins
    // The cue comes first, so that it is there, and hears the keys, before the first control takes the focus.
    visible: (FocusCue.isKeyboardInUse && control.activeFocus && control.focusReason !== Qt.MouseFocusReason)
        || control.visualFocus
    color: "transparent"
    border.width: 2
    border.color: Theme.isHighContrast ? Theme.text : Theme.accent
}
