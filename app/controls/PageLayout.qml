pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvane

// The frame of a settings page: its children in a scrolling column, and its links beside them or, without room, below.
ScrollArea {
    id: frame

    default property alias content: column.data
    // `PageLink`s.
    property var pageLinks: []
    readonly property real innerWidth: column.width
    readonly property int margin: Theme.pageMargin(width)
    readonly property bool hasSidePane: links.visible && width >= 1100

    contentHeight: grid.implicitHeight + grid.y + 32

    GridLayout {
        id: grid

        x: frame.margin
        y: 4
        width: Math.min(frame.width - 2 * frame.margin, 1000 + (frame.hasSidePane ? 220 + columnSpacing : 0))
        columns: frame.hasSidePane ? 2 : 1
        columnSpacing: 32
        rowSpacing: Theme.groupSpacing

        ColumnLayout {
            id: column

            spacing: Theme.groupSpacing
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
        }

        SettingsGroup {
            id: links

            header: qsTrId("PageLinks/Header")
            visible: frame.pageLinks.length > 0
            Layout.fillWidth: !frame.hasSidePane
            Layout.preferredWidth: 220
            Layout.alignment: Qt.AlignTop

            LayoutRepeater {
                model: frame.pageLinks

                LinkButton {
                    required property var modelData

                    text: modelData.hyperlinkTitle
                    iconName: modelData.icon
                    address: modelData.hyperlinkUrl
                    visible: text.trim() !== ""
                    onClicked: Shell.trackHyperlinkClick(modelData.hyperlinkTag)
                }
            }
        }
    }
}
