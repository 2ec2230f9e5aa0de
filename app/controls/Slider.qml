import QtQuick
import QtQuick.Templates as T
import Solvane

// Bind `value`, and write back in `onMoved`, which only the user causes.
T.Slider {
    id: slider

    implicitWidth: 200
    implicitHeight: Theme.controlHeight
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    // Qt 6.4's Increase and Decrease for a screen reader move the value without `moved`, so the setting kept the old
    // one. They step as the arrow keys do.
    Accessible.onIncreaseAction: if (enabled) slider.stepForScreenReader(true)
    Accessible.onDecreaseAction: if (enabled) slider.stepForScreenReader(false)

    function stepForScreenReader(isUp: bool) {
        const before = value
        if (isUp)
            increase()
        else
            decrease()
        if (value !== before)
            moved()
    }

    background: Rectangle {
        y: Math.round((slider.height - height) / 2)
        width: slider.width
        height: 4
        radius: 2
        color: Theme.controlBorder

        Rectangle {
            width: slider.handle.x + slider.handle.width / 2
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: slider.visualPosition * (slider.width - width)
        y: Math.round((slider.height - height) / 2)
        width: 20
        height: 20
        radius: 10
        color: Theme.control
        border.color: Theme.controlBorder

        Rectangle {
            anchors.centerIn: parent
            width: slider.hovered && !slider.pressed ? 14 : 12
            height: width
            radius: width / 2
            color: Theme.accent
        }

        FocusFrame { control: slider }
    }
}
