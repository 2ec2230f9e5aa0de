import QtQuick
import Solvane

// Rings its parent while that has the keyboard's focus.
Rectangle {
    anchors.fill: parent
    anchors.margins: -3
    radius: ((parent as Rectangle)?.radius ?? Theme.controlRadius) - anchors.margins
    color: "transparent"
    border.width: 2
    border.color: Theme.isHighContrast ? Theme.text : Theme.accent
}
