import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvane

// A swatch that opens a `ColorEditor`. Bind `color`, and write back in `onChosen`, which comes all through a drag.
ButtonBase {
    id: picker

    property color color

    signal chosen(color color)

    leftPadding: 6
    rightPadding: 10
    Accessible.description: color.toString()

    onClicked: flyout.open()

    contentItem: RowLayout {
        spacing: picker.spacing

        Rectangle {
            implicitWidth: 44
            implicitHeight: Theme.controlHeight - 12
            radius: 4
            color: picker.color
            opacity: enabled ? 1 : 0.4
            border.color: Theme.controlBorder
        }

        Icon { name: "chevron-down"; size: 16 }
    }

    background: ControlSurface { control: picker; isDown: picker.down || flyout.visible }

    T.Popup {
        id: flyout

        x: picker.width - width
        y: picker.height + 4
        width: 274
        implicitHeight: implicitContentHeight + 2 * padding
        margins: 8
        padding: 12
        modal: true
        dim: false
        focus: true

        contentItem: ColorEditor {
            color: picker.color
            onChosen: color => picker.chosen(color)
        }

        background: PopupSurface {}
    }
}
