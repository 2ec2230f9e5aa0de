import QtQuick
import Solvane

// The face of something to type in.
Rectangle {
    property bool isActive: false
    property bool hasError: false

    implicitWidth: 200
    implicitHeight: Theme.controlHeight
    radius: Theme.controlRadius
    color: Theme.field
    border.width: isActive ? 2 : 1
    border.color: hasError ? Theme.error : isActive ? Theme.accent : Theme.controlBorder
}
