pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvane

// Chooses a colour by its shade and hue, from a few common ones, or by its code.
ColumnLayout {
    id: editor

    property color color
    // Kept apart from the colour, since a grey has no hue and black has no saturation.
    property real hue
    property real saturation
    property real brightness
    readonly property string code: color.toString().toUpperCase()

    signal chosen(color color)

    function mixed(): color {
        return Qt.hsva(hue, saturation, brightness, 1)
    }

    function follow() {
        if (mixed().toString() === color.toString())
            return
        if (color.hsvHue >= 0)
            hue = color.hsvHue
        saturation = color.hsvSaturation
        brightness = color.hsvValue
    }

    function shade(newSaturation: real, newBrightness: real) {
        saturation = Math.max(0, Math.min(1, newSaturation))
        brightness = Math.max(0, Math.min(1, newBrightness))
        chosen(mixed())
    }

    component Thumb: Rectangle {
        width: 18
        height: 18
        radius: 9
        border { color: "white"; width: 2 }

        Rectangle { anchors { fill: parent; margins: -1 } radius: 10; color: "transparent"; border.color: "#66000000" }
    }

    spacing: 10

    onColorChanged: follow()
    Component.onCompleted: follow()

    T.Control {
        id: plane

        objectName: "ColorShade"
        implicitHeight: 150
        focus: true
        focusPolicy: Qt.StrongFocus
        Layout.fillWidth: true
        // A template's control replaces `Accessible.role` with its own, a filler (AccessibleItem).
        AccessibleDetails.role: Accessible.ColorChooser
        Accessible.name: qsTrId("ColorPicker/Shade")
        Accessible.description: editor.code

        Keys.onLeftPressed: editor.shade(editor.saturation - 0.02, editor.brightness)
        Keys.onRightPressed: editor.shade(editor.saturation + 0.02, editor.brightness)
        Keys.onUpPressed: editor.shade(editor.saturation, editor.brightness + 0.02)
        Keys.onDownPressed: editor.shade(editor.saturation, editor.brightness - 0.02)

        background: Rectangle {
            radius: Theme.controlRadius
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: Qt.hsva(editor.hue, 1, 1, 1) }
            }

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: "black" }
                }
            }

            FocusFrame { control: plane }
        }

        Thumb {
            x: editor.saturation * plane.width - width / 2
            y: (1 - editor.brightness) * plane.height - height / 2
            color: editor.mixed()
        }

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            cursorShape: Qt.CrossCursor
            onPressed: mouse => {
                plane.forceActiveFocus(Qt.MouseFocusReason)
                editor.shade(mouse.x / width, 1 - mouse.y / height)
            }
            onPositionChanged: mouse => editor.shade(mouse.x / width, 1 - mouse.y / height)
        }
    }

    T.Slider {
        id: hues

        objectName: "ColorHue"
        implicitHeight: 20
        stepSize: 0.01
        value: editor.hue
        Layout.fillWidth: true
        Accessible.name: qsTrId("ColorPicker/Hue")
        // As Slider does: Qt 6.4's Increase and Decrease for a screen reader leave out `moved`.
        Accessible.onIncreaseAction: if (enabled) { increase(); moved() }
        Accessible.onDecreaseAction: if (enabled) { decrease(); moved() }
        onMoved: {
            editor.hue = value
            editor.chosen(editor.mixed())
        }

        background: Rectangle {
            y: 4
            height: 12
            radius: 6
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0 / 6; color: "#ff0000" }
                GradientStop { position: 1 / 6; color: "#ffff00" }
                GradientStop { position: 2 / 6; color: "#00ff00" }
                GradientStop { position: 3 / 6; color: "#00ffff" }
                GradientStop { position: 4 / 6; color: "#0000ff" }
                GradientStop { position: 5 / 6; color: "#ff00ff" }
                GradientStop { position: 6 / 6; color: "#ff0000" }
            }
        }

        handle: Thumb {
            x: hues.visualPosition * (hues.width - width)
            y: 1
            color: Qt.hsva(editor.hue, 1, 1, 1)

            FocusFrame { control: hues }
        }
    }

    Grid {
        columns: 8
        spacing: 6

        Repeater {
            model: ["#ffffff", "#d4d4d8", "#8a8a93", "#4a4a52", "#26262b", "#000000", "#14284b", "#173b2c",
                    "#e5484d", "#f58a2e", "#f8d648", "#46a758", "#21b5b0", "#3b82f6", "#8e5bd9", "#e668a7"]

            ButtonTemplate {
                id: preset

                required property string modelData

                text: modelData
                onClicked: editor.chosen(modelData)

                background: Rectangle {
                    implicitWidth: 26
                    implicitHeight: 26
                    radius: Theme.controlRadius
                    color: preset.modelData
                    border.color: preset.hovered ? Theme.strongBorder : Theme.controlBorder

                    Icon {
                        anchors.centerIn: parent
                        name: editor.color.toString() === preset.modelData ? "check" : ""
                        color: parent.color.hslLightness > 0.62 ? "black" : "white"
                        size: 16
                    }

                    FocusFrame { control: preset }
                }
            }
        }
    }

    TextField {
        objectName: "ColorCode"
        text: editor.code
        hasError: !acceptableInput && !activeFocus
        validator: RegularExpressionValidator { regularExpression: /#?[0-9a-f]{6}/i }
        Layout.fillWidth: true
        Accessible.name: qsTrId("ColorPicker/Code")
        onEditingFinished: editor.chosen("#" + text.replace("#", ""))
    }
}
