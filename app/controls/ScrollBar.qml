import QtQuick
import QtQuick.Templates as T
import Solvane

T.ScrollBar {
    id: bar

    implicitWidth: 12
    implicitHeight: 12
    padding: hovered || pressed ? 3 : 4
    minimumSize: 0.08
    hoverEnabled: true
    visible: size > 0 && size < 1

    contentItem: Rectangle {
        radius: Math.min(width, height) / 2
        color: bar.hovered || bar.pressed ? Theme.strongBorder : Theme.disabledText
    }
}
