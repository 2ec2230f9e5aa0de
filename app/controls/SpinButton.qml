import QtQuick
import QtQuick.Templates as T
import Solvane

// A whole number. Bind `value`, and write back in `onValueModified`, which only the user causes.
T.SpinBox {
    id: box

    component Step: Rectangle {
        required property var button
        property alias iconName: icon.name

        y: 4
        width: 26
        height: parent.height - 8
        radius: 4
        color: button.pressed ? Theme.pressed : enabled && button.hovered ? Theme.hover : "transparent"

        Icon { id: icon; anchors.centerIn: parent; size: 16 }
    }

    implicitWidth: 136
    implicitHeight: Theme.controlHeight
    leftPadding: 10
    rightPadding: 60
    editable: true
    hoverEnabled: true
    // Qt 6.4's Increase and Decrease for a screen reader change the value without `valueModified`, so the setting kept
    // the old one. They step as the arrow keys do.
    Accessible.onIncreaseAction: if (enabled) box.stepForScreenReader(true)
    Accessible.onDecreaseAction: if (enabled) box.stepForScreenReader(false)

    function stepForScreenReader(isUp: bool) {
        const before = value
        if (isUp)
            increase()
        else
            decrease()
        if (value !== before)
            valueModified()
    }

    validator: IntValidator { locale: Qt.locale().name; bottom: box.from; top: box.to }

    contentItem: TextInput {
        text: box.displayText
        font: Theme.body
        color: enabled ? Theme.text : Theme.disabledText
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOnAccent
        selectByMouse: true
        verticalAlignment: TextInput.AlignVCenter
        validator: box.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        clip: true
        // The field has the keyboard, so it is what a screen reader announces.
        Accessible.name: box.Accessible.name
    }

    down.indicator: Step { x: box.width - 2 * width - 4; button: box.down; iconName: "minus" }
    up.indicator: Step { x: box.width - width - 4; button: box.up; iconName: "add" }
    background: FieldSurface { isActive: box.activeFocus }
}
