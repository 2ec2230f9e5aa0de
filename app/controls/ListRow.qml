import QtQuick
import Solvane

// The face of an entry in a list or a menu.
Rectangle {
    id: row

    property bool isSelected: false
    property bool isHighlighted: false

    implicitHeight: Theme.controlHeight
    radius: Theme.controlRadius
    color: isSelected ? Theme.pressed : isHighlighted ? Theme.hover : "transparent"

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 3
        height: 16
        radius: 1.5
        color: Theme.accent
        visible: row.isSelected
    }
}
