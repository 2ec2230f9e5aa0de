pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Solvane

// A choice among `Choice`s. It is as wide as its names need, so choosing never resizes it.
T.ComboBox {
    id: box

    property var choices: []
    // The key of the chosen item. One that no item has shows no selection.
    property var selected
    // Gives the font in which the list writes the item of a key.
    property var fontOf: key => Theme.body
    readonly property int selectedIndex: choices.findIndex(choice => choice.key === selected)
    // Measuring a long list whole, such as the fonts, would hold up the page.
    readonly property real widestName: Math.max(0, ...choices.slice(0, 40).map(choice => metrics.advanceWidth(choice.name)))

    // The user chose another item.
    signal chosen(var key)

    // The template moves its index by itself, on a choice and with a new list.
    function followSelected() {
        currentIndex = Qt.binding(() => selectedIndex)
    }

    // The list is made when it is first wanted: a press, of the pointer or of Space, or a screen reader opens it.
    function makePopup() {
        if (!popup)
            popup = Qt.createComponent("ChoicePopup.qml").createObject(box, { box: box })
    }

    implicitWidth: Math.max(130, Math.min(320, Math.ceil(widestName) + leftPadding + rightPadding + 2))
    implicitHeight: Theme.controlHeight
    leftPadding: 12
    rightPadding: 36
    hoverEnabled: true
    model: choices.map(choice => choice.name)
    currentIndex: selectedIndex

    onModelChanged: followSelected()
    onPressedChanged: if (pressed) makePopup()
    // A template's control offers a screen reader nothing to open it by.
    Accessible.onPressAction: {
        if (enabled) {
            makePopup()
            popup.open()
        }
    }
    onActivated: index => {
        if (index !== selectedIndex)
            chosen(choices[index].key)
        followSelected()
    }

    FontMetrics { id: metrics; font: Theme.body }

    contentItem: ThemedText { text: box.displayText; elide: Text.ElideRight }
    background: ControlSurface { control: box; isDown: box.down }

    indicator: Icon {
        x: box.width - width - 10
        y: Math.round((box.height - height) / 2)
        name: "chevron-down"
        size: 16
    }

    delegate: T.ItemDelegate {
        id: row

        required property int index
        required property string modelData

        objectName: "Choice" + index
        width: ListView.view.width
        height: Theme.controlHeight
        horizontalPadding: 12
        text: modelData
        hoverEnabled: true
        Accessible.name: text
        // The arrows move the highlight while the box keeps the keyboard, so the highlight is what a screen reader
        // follows.
        Accessible.selectable: true
        Accessible.selected: index === box.highlightedIndex
        AccessibleDetails.isActiveDescendant: box.popup.visible && index === box.highlightedIndex
        // Qt 6.4 offers Press to a screen reader, but does nothing on it: it chooses the entry, as a click does.
        Accessible.onPressAction: {
            box.popup.close()
            box.activated(index)
        }

        contentItem: ThemedText {
            text: row.text
            font: box.fontOf(box.choices[row.index]?.key)
            elide: Text.ElideRight
        }
        background: ListRow {
            isSelected: row.index === box.currentIndex
            isHighlighted: row.index === box.highlightedIndex
        }
    }
}
