import QtQuick
import Solvane

// A button that shows only an icon. Its `text` is its tool tip and its accessible name.
ButtonBase {
    id: button

    property string iconName
    property int iconSize: 18
    property color iconColor: enabled ? Theme.text : Theme.disabledText
    // What the tip is not to cover besides the button.
    property Item toolTipClearOf: button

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
            ToolTip { text: button.text; clearOf: button.toolTipClearOf; Component.onCompleted: open() }
        }
    }
}
