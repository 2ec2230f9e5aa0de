import QtQuick
import QtQuick.Templates as T
import Solvane

// Bind `checked`, and write back in `onToggled`, which only the user causes.
T.Switch {
    id: toggle

    // Qt 6.4 offers Toggle and Press to a screen reader, but does nothing on them: both act as a click does.
    function clickForScreenReader() {
        if (toggle.enabled) {
            toggle.toggle()
            toggle.toggled()
            toggle.clicked()
        }
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.controlHeight
    rightPadding: indicator.width + 12
    hoverEnabled: true
    Accessible.onToggleAction: toggle.clickForScreenReader()
    Accessible.onPressAction: toggle.clickForScreenReader()

    contentItem: ThemedText {
        text: toggle.checked ? qsTrId("Switch/On") : qsTrId("Switch/Off")
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
    }

    indicator: Rectangle {
        x: toggle.width - width
        y: (toggle.height - height) / 2
        width: 42
        height: 22
        radius: height / 2
        opacity: toggle.enabled ? 1 : 0.4
        color: toggle.checked ? Theme.accent : toggle.down ? Theme.pressed : toggle.hovered ? Theme.hover : "transparent"
        border.color: toggle.checked ? Theme.accent : Theme.strongBorder

        Rectangle {
            x: 4 + toggle.visualPosition * (parent.width - width - 8)
            y: 4
            width: 14
            height: 14
            radius: 7
            color: toggle.checked ? Theme.textOnAccent : Theme.secondaryText

            Behavior on x {
                enabled: toggle.activeFocus && !toggle.down
                NumberAnimation { duration: Theme.quick }
            }
        }

        FocusFrame { control: toggle }
    }
}
