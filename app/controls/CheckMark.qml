import QtQuick
import QtQuick.Templates as T
import Solvane

// The box of a check box, or the circle of a radio button.
Rectangle {
    id: mark

    required property T.AbstractButton control
    property bool isRound: false

    y: Math.round((control.height - height) / 2)
    width: 20
    height: 20
    radius: isRound ? 10 : 5
    opacity: enabled ? 1 : 0.4
    color: control.checked ? Theme.accent : control.down ? Theme.pressed : control.hovered ? Theme.hover : "transparent"
    border.color: control.checked ? Theme.accent : Theme.strongBorder

    Icon {
        anchors.centerIn: parent
        name: mark.control.checked && !mark.isRound ? "check" : ""
        color: Theme.textOnAccent
        size: 16
    }

    Rectangle {
        anchors.centerIn: parent
        width: 8
        height: 8
        radius: 4
        color: Theme.textOnAccent
        visible: mark.control.checked && mark.isRound
    }

    FocusFrame { control: mark.control }
}
