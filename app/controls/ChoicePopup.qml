pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Solvane

// The list of a `StableComboBox`. It is a file of its own, which the box makes when it is first opened, so that the
// list's types are loaded with the first list rather than with every page that has a box.
T.Popup {
    id: list

    required property StableComboBox box

    parent: box
    y: box.height + 4
    width: Math.max(box.width, Math.min(420, box.widestName + 40))
    height: Math.min(contentItem.implicitHeight + 2 * padding, 400, box.Window.height - 2 * margins)
    margins: 8
    padding: 4

    contentItem: ListView {
        objectName: "ChoiceList"
        // Qt makes the popup's own item a dialog's node. As the box's list, it holds the entries itself.
        Accessible.ignored: true
        AccessibleDetails.role: Accessible.List
        AccessibleDetails.name: list.box.Accessible.name
        implicitHeight: list.box.count * (Theme.controlHeight + spacing) - spacing
        model: list.visible ? list.box.delegateModel : null
        currentIndex: list.box.highlightedIndex
        highlightMoveDuration: 0
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}
    }

    background: PopupSurface {}
}
