import QtQuick
import Solvane

// A button that shows only an icon. Its `text` is its tool tip and its accessible name.
ButtonBase {
    id: button

    property string iconName
    property int iconSize: 18
    property color iconColor: enabled ? Theme.text : Theme.disabledText

    flat: true

    contentItem: Icon { name: button.iconName; size: button.iconSize; color: button.iconColor }

    background: ControlSurface {
        implicitWidth: implicitHeight
        control: button
        isDown: button.down
        color: button.flat ? "transparent" : Theme.control
        border.width: button.flat ? 0 : 1
    }

    Loader {
        anchors.fill: parent
        active: button.hovered && !button.down && button.text !== ""
        sourceComponent: Item {
            ToolTip { text: button.text; Component.onCompleted: open() }
        }
    }
}
