import QtQuick
import QtQuick.Layouts
import Solvane

ButtonBase {
    id: entry

    required property ShellMenuItem modelData

    function openContextMenu(x: real, y: real) {
        if (!modelData.isNavigationMenu)
            return
        Shell.navigation.viewModel.refresh()
        contextMenu.active = true
        const menu = contextMenu.item as Menu
        menu.popup(entry, x, y)
    }

    objectName: "Menu" + modelData.keyName
    text: modelData.name
    visible: modelData.isVisible
    horizontalPadding: 16
    verticalPadding: 6
    Layout.fillWidth: true
    // A template's control replaces `Accessible.role` with its own, a push button (AccessibleItem).
    AccessibleDetails.role: modelData.isNavigationMenu ? Accessible.PageTab : Accessible.Button
    Accessible.selected: modelData.isSelected

    onPressAndHold: openContextMenu(pressX, pressY)
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)
        if (event.accepted)
            openContextMenu(leftPadding, height)
    }

    contentItem: RowLayout {
        spacing: 16

        Icon {
            objectName: "MenuPicture" + entry.modelData.keyName
            name: String(entry.modelData.iconUrl)
            color: entry.modelData.isSelected ? Theme.accent : entry.modelData.icon === "warning" ? Theme.warning : Theme.text
        }
        Label { text: entry.text; Layout.fillWidth: true; Accessible.ignored: true }
    }

    background: ListRow {
        implicitHeight: Theme.controlHeight + 4
        isSelected: entry.modelData.isSelected || entry.down
        isHighlighted: entry.hovered

        FocusFrame { anchors.margins: 0; control: entry }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: mouse => entry.openContextMenu(mouse.x, mouse.y)
    }

    Loader {
        id: contextMenu

        active: false
        sourceComponent: EntryMenu {}
    }

    // The entry hands the menu its item. The file is not bound, since Qt 6.4's Loader refuses a bound component, and
    // the linter does not follow ids into an unbound one.
    Binding { target: contextMenu.item; property: "entryItem"; value: entry.modelData }

    component EntryMenu: Menu {
        id: menu

        property ShellMenuItem entryItem

        MenuItem {
            objectName: menu.entryItem?.isPin ? "Unpin" : "Pin"
            text: menu.entryItem?.isPin ? qsTrId("ShellMenu/Unpin") : qsTrId("ShellMenu/Pin")
            iconName: menu.entryItem?.isPin ? "unpin" : "pin"
            onTriggered: {
                if (menu.entryItem.isPin)
                    Shell.navigation.viewModel.unpinPage(menu.entryItem)
                else
                    Shell.navigation.viewModel.pinPage(menu.entryItem)
            }
        }
    }
}
