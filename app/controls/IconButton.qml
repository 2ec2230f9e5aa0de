import QtQuick
import Solvane

// A button that shows only an icon. Its `text` is its tool tip and its accessible name.
ButtonTemplate {
    id: button

    property string iconName
    property int iconSize: 18
    property color iconColor: enabled ? Theme.text : Theme.disabledText
    // What the tip is not to cover besides the button.
    property Item toolTipClearOf: button
    // False while a message stands where the tip would go. A disabled button has nothing to tell either.
    property bool isToolTipAllowed: true

    flat: true

    contentItem: Icon { name: button.iconName; size: button.iconSize; color: button.iconColor }

    background: ControlSurface {
        implicitWidth: implicitHeight
        control: button
        isDown: button.down
        color: button.flat ? "transparent" : Theme.control
        border.width: button.flat ? 0 : 1
    }

    // The tip is made only while the pointer rests on the button.
    Loader {
        id: tip

        anchors.fill: parent
        active: button.hovered && !button.down && button.enabled && button.isToolTipAllowed && button.text !== ""
        source: "IconButtonTip.qml"
    }

    // The button hands the tip what it says. The linter does not follow ids into a file that a loader makes.
    Binding { target: tip.item; property: "text"; value: button.text }
    Binding { target: tip.item; property: "clearOf"; value: button.toolTipClearOf }
}
