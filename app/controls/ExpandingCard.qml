import QtQuick
import QtQuick.Layouts
import Solvane

// A card that opens to show its children, which are `SettingCard`s. `headerContent` stands at the header's right.
Rectangle {
    id: expander

    default property alias content: body.data
    property alias headerContent: head.content
    property alias descriptionContent: head.descriptionContent
    property alias header: head.header
    property alias description: head.description
    property alias headerIcon: head.headerIcon
    property bool isExpanded: false

    implicitHeight: head.height + (isExpanded ? body.implicitHeight : 0)
    radius: Theme.cardRadius
    color: Theme.card
    border.color: Theme.border
    Layout.fillWidth: true
    Accessible.role: Accessible.Grouping
    Accessible.name: header

    SettingCard {
        id: head

        objectName: expander.objectName + "Header"
        width: parent.width
        isClickable: true
        isOutlined: false
        actionIcon: expander.isExpanded ? "chevron-up" : "chevron-down"
        AccessibleDetails.isExpandable: true
        AccessibleDetails.isExpanded: expander.isExpanded
        onClicked: expander.isExpanded = !expander.isExpanded
    }

    ColumnLayout {
        id: body

        readonly property bool holdsFlatCards: true

        y: head.height
        width: parent.width
        spacing: 0
        visible: expander.isExpanded
    }
}
