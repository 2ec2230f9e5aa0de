pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvane

// The albums of a slideshow as a column of cards, which become rows inside a `ExpandingCard`.
ColumnLayout {
    id: control

    // May be null until the albums have been read.
    required property AlbumCollection sources
    property bool isRecursive: false
    readonly property bool holdsFlatCards: parent?.holdsFlatCards ?? false
    // Merely opening the page must leave the albums alone.
    property bool isComplete: false

    spacing: holdsFlatCards ? 0 : Theme.cardSpacing
    Layout.fillWidth: true

    onIsRecursiveChanged: if (isRecursive && isComplete) optimizing.start()
    Component.onCompleted: isComplete = true

    LayoutRepeater {
        id: rows

        model: control.sources

        SettingCard {
            id: row

            required property int index
            required property SourceItem album
            readonly property Item removeButton: remove

            objectName: "Album" + index
            headerIcon: "folder"
            header: album?.label || (album?.isUnavailable ? qsTrId("SourceItem/Unavailable") : album?.displayName ?? "")
            description: album?.location === header ? "" : album?.location ?? ""
            isClickable: true
            isActionIconVisible: false
            isCompact: true
            onClicked: album.openFolder()

            Switch {
                objectName: "AlbumSwitch" + row.index
                checked: row.album?.isEnabled ?? false
                onToggled: row.album.isEnabled = checked
            }

            IconButton {
                id: remove

                objectName: "RemoveSource" + row.index
                text: qsTrId("AlbumList_RemoveSource")
                iconName: "delete"
                visible: control.sources?.canRemove ?? false
                Accessible.description: row.header
                // The focus would otherwise fall back to the whole list as the row goes, and the keys would start
                // again from its top. It moves on to the next row, or to the action that adds one, as it came.
                onClicked: {
                    if (activeFocus)
                        (rows.itemAt(row.index + 1)?.removeButton ?? addFolder).forceActiveFocus(focusReason)
                    control.sources.removeAt(row.index)
                }
            }
        }
    }

    SettingCard {
        id: addFolder

        objectName: "AddFolder"
        headerIcon: "folder-add"
        header: qsTrId("AlbumList_Action_AddFolder")
        isClickable: true
        actionIcon: "add"
        visible: control.sources?.canAdd ?? false
        onClicked: control.sources.addFolder(control.isRecursive)
    }

    // The albums are optimized once for all the switches of one pass of the event loop.
    Timer { id: optimizing; interval: 0; onTriggered: control.sources?.optimizeSources() }
}
