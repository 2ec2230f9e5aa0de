pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvane

// The titles of the pages that lead to the present one, which comes last.
RowLayout {
    id: bar

    property var titles: []
    property font font

    signal chosen(int index)

    spacing: 8

    LayoutRepeater {
        model: Math.max(0, bar.titles.length - 1)

        ButtonTemplate {
            id: crumb

            required property int index

            objectName: "Breadcrumb" + index
            text: bar.titles[index] ?? ""
            rightPadding: 26
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            onClicked: bar.chosen(index)

            contentItem: ThemedText {
                text: crumb.text
                font: bar.font
                color: crumb.hovered ? Theme.text : Theme.secondaryText
                elide: Text.ElideRight
            }

            background: Item {
                Icon {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 2 }
                    name: "chevron-right"
                    color: Theme.secondaryText
                    size: 18
                }

                FocusFrame { control: crumb }
            }
        }
    }

    Label {
        objectName: "PageTitle"
        text: bar.titles[bar.titles.length - 1] ?? ""
        font: bar.font
        elide: Text.ElideRight
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
    }
}
