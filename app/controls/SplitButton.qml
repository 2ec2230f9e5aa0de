import QtQuick
import QtQuick.Layouts
import Solvane

// A main action, with a menu of further ones beside it. Its children are the menu's entries.
RowLayout {
    id: split

    default property alias entries: choices.contentData
    property alias text: main.text
    property alias iconName: main.iconName
    readonly property alias menu: choices
    // Entries that are costly to make can wait for this.
    property bool hasBeenOpened: false

    signal clicked

    spacing: 2

    Button {
        id: main

        objectName: split.objectName + "Main"
        Layout.fillWidth: true
        onClicked: split.clicked()
    }

    IconButton {
        objectName: split.objectName + "More"
        text: qsTrId("MoreButtonLabel")
        iconName: "chevron-down"
        iconSize: 16
        flat: false
        onClicked: {
            split.hasBeenOpened = true
            choices.open()
        }

        Menu {
            id: choices

            x: parent.width - width
            y: parent.height + 4
        }
    }
}
