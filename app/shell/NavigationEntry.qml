import QtQuick
import QtQuick.Layouts
import Solvane

ButtonTemplate {
    id: entry

    required property ShellMenuItem modelData
    // The context menu, made when it first opens. Its type is loaded only then, as few open it.
    property var contextMenu: null
    // Whether this press opened the menu, so that it is no click.
    property bool isHeld: false

    function openContextMenu(x: real, y: real) {
        if (!modelData.isNavigationMenu)
            return
        Shell.navigation.menu.refresh()
        if (!contextMenu)
            contextMenu = Qt.createComponent("EntryMenu.qml").createObject(entry, { entryItem: entry.modelData })
        contextMenu.popup(entry, x, y)
    }

    objectName: "Menu" + modelData.keyName
    text: modelData.name
    horizontalPadding: 16
    verticalPadding: 6
    Layout.fillWidth: true
    // A template's control replaces `Accessible.role` with its own, a push button (AccessibleItem).
    AccessibleDetails.role: modelData.isNavigationMenu ? Accessible.PageTab : Accessible.Button
    Accessible.selected: modelData.isSelected

    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)
        if (event.accepted)
            openContextMenu(leftPadding, height)
    }

    // The icon lies in the label's padding, so that an entry needs no layout of its own.
    contentItem: ThemedText {
        text: entry.text
        leftPadding: Theme.iconSize + 16

        Icon {
            objectName: "MenuPicture" + entry.modelData.keyName
            anchors.verticalCenter: parent.verticalCenter
            name: entry.modelData.iconUrl
            color: entry.modelData.isSelected ? Theme.accent : entry.modelData.icon === "warning" ? Theme.warning : Theme.text
        }
    }

    background: ListRow {
        implicitHeight: Theme.controlHeight + 4
        isSelected: entry.modelData.isSelected || entry.down
        isHighlighted: entry.hovered

        FocusFrame { anchors.margins: 0; control: entry }
    }

    // A finger or a pen held on an entry opens its menu. A mouse has its right button for that, and a long click with
    // it stays a click.
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Stylus
        onPressedChanged: if (pressed) entry.isHeld = false
        onLongPressed: {
            entry.isHeld = true
            entry.openContextMenu(point.position.x, point.position.y)
        }
    }
}
