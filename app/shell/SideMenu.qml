pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvane

// The menu. The arrow keys move through it, and an entry's context menu pins its page.
Rectangle {
    id: pane

    readonly property ShellMenu model: Shell.navigation.menu

    signal invoked

    function entries(): var {
        return Array.from(column.children).filter(child => child instanceof NavigationEntry && child.visible)
    }

    function focusSelected() {
        entries().find(entry => entry.modelData.isSelected)?.forceActiveFocus()
    }

    function moveFocus(step: int) {
        const all = entries()
        const index = all.findIndex(entry => entry.activeFocus)
        all[(index + step + all.length) % all.length].forceActiveFocus(Qt.TabFocusReason)
    }

    implicitWidth: Math.round(24.5 * Theme.pointSize)
    color: Theme.pane
    Accessible.role: Accessible.PageTabList

    Keys.onDownPressed: moveFocus(1)
    Keys.onUpPressed: moveFocus(-1)

    Component {
        id: entry

        NavigationEntry {
            onClicked: {
                if (isHeld)
                    return
                pane.model.invoke(modelData)
                pane.invoked()
            }
        }
    }

    ScrollArea {
        anchors.fill: parent
        contentHeight: column.height + 10

        ColumnLayout {
            id: column

            x: 10
            width: pane.width - 21
            height: Math.max(implicitHeight, pane.height - 10)
            spacing: 2

            RowLayout {
                spacing: 12
                Layout.margins: 10
                Layout.topMargin: 26
                Layout.bottomMargin: 22

                AppIcon { objectName: "AppTitleBarIcon"; size: 32 }
                Label { text: qsTrId("AppName"); font: Theme.subtitle; Layout.fillWidth: true }
            }

            LayoutRepeater { model: pane.model.settingsItems; delegate: entry }
            Item { Layout.fillHeight: true }
            LayoutRepeater { model: pane.model.footerItems; delegate: entry }
        }

        // One for all entries: the right button opens the context menu of the entry under it.
        MouseArea {
            anchors.fill: column
            acceptedButtons: Qt.RightButton
            onClicked: mouse => {
                const clicked = column.childAt(mouse.x, mouse.y)
                if (clicked instanceof NavigationEntry) {
                    const at = mapToItem(clicked, mouse.x, mouse.y)
                    clicked.openContextMenu(at.x, at.y)
                }
            }
        }
    }

    // Opaque, as it looks on the pane: a translucent line this tall would have Qt's painter start a thread per stripe.
    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Qt.tint(pane.color, Theme.border) }
}
