import QtQuick
import QtQuick.Layouts
import Solvane

// `highlighted` marks the main action; `flat` drops the face until the pointer comes.
ButtonTemplate {
    id: button

    property string iconName
    readonly property bool isAccented: highlighted && enabled
    property color textColor: !enabled ? Theme.disabledText : isAccented ? Theme.textOnAccent : Theme.text

    horizontalPadding: 14
    verticalPadding: 6

    contentItem: RowLayout {
        spacing: 0

        Item { Layout.fillWidth: true }
        Icon {
            name: button.iconName
            color: button.textColor
            size: 18
            Layout.rightMargin: button.text ? button.spacing : 0
        }
        ThemedText {
            text: button.text
            color: button.textColor
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
        }
        Item { Layout.fillWidth: true }
    }

    background: ControlSurface {
        control: button
        isDown: button.down
        color: button.isAccented ? Theme.accent : button.flat ? "transparent" : Theme.control
        border.width: button.isAccented || button.flat ? 0 : 1
    }
}
