import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvane

// A swatch that opens a `ColorEditor`. Bind `color`, and write back in `onChosen`, which comes all through a drag.
ButtonTemplate {
    id: picker

    property color color

    signal chosen(color color)

    leftPadding: 6
    rightPadding: 10
    Accessible.description: color.toString()

    onClicked: {
        const roomAbove = mapToItem(null, 0, 0).y
        const roomBelow = Window.height - roomAbove - height
        editorPopup.isAbove = roomBelow < editorPopup.implicitHeight + 12 && roomAbove > roomBelow
        editorPopup.open()
    }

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

    background: ControlSurface { control: picker; isDown: picker.down || editorPopup.visible }

    T.Popup {
        id: editorPopup

        property bool isAbove: false

        x: picker.width - width
        y: isAbove ? -height - 4 : picker.height + 4
        width: 274
        implicitHeight: implicitContentHeight + 2 * padding
        margins: 8
        padding: 12
        modal: true
        dim: false
        focus: true

        contentItem: ColorEditor {
            // Qt makes the popup's own item an unnamed dialog's node, which the layout cannot reach (AccessibleItem).
            AccessibleDetails.role: Accessible.Dialog
            AccessibleDetails.name: picker.Accessible.name
            AccessibleDetails.isModal: true
            color: picker.color
            onChosen: color => picker.chosen(color)
        }

        background: PopupSurface {}
    }
}
