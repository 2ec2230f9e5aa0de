import QtQuick
import Solvane

// The context menu of a menu entry, made when it is first opened: it pins the entry's page, or unpins it.
Menu {
    id: menu

    required property ShellMenuItem entryItem

    MenuItem {
        objectName: menu.entryItem.isPin ? "Unpin" : "Pin"
        text: menu.entryItem.isPin ? qsTrId("ShellMenu/Unpin") : qsTrId("ShellMenu/Pin")
        iconName: menu.entryItem.isPin ? "unpin" : "pin"
        onTriggered: {
            if (menu.entryItem.isPin)
                Shell.navigation.menu.unpinPage(menu.entryItem)
            else
                Shell.navigation.menu.pinPage(menu.entryItem)
        }
    }
}
