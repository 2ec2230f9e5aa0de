import QtQuick
import QtQuick.Templates as T
import Solvane

// The face of a button or box.
Rectangle {
    id: surface

    required property T.Control control
    property bool isDown: false

    implicitHeight: Theme.controlHeight
    radius: Theme.controlRadius
    color: Theme.control
    border.color: enabled ? Theme.controlBorder : Theme.border

    Rectangle {
        anchors.fill: parent
        radius: surface.radius
        color: surface.isDown ? Theme.pressed : surface.enabled && surface.control.hovered ? Theme.hover : "transparent"
    }

    FocusFrame { control: surface.control }
}
