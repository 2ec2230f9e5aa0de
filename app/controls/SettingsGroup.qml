import QtQuick
import QtQuick.Layouts
import Solvane

// Cards under a heading.
ColumnLayout {
    property alias header: heading.text

    spacing: Theme.cardSpacing
    Layout.fillWidth: true
    Accessible.role: Accessible.Grouping
    Accessible.name: header

    Label {
        id: heading

        font: Theme.strong
        visible: text !== ""
        leftPadding: 2
        bottomPadding: 4
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
    }
}
