import QtQuick
import QtQuick.Layouts
import Solvane

SettingControl {
    id: tile

    required property DonationItem item

    contentAlignment: SettingControl.Vertical
    Accessible.name: item.Name

    ColumnLayout {
        spacing: Theme.spacing

        Item {
            implicitHeight: 52
            Layout.fillWidth: true

            Icon {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                name: tile.item.Icon
                size: 2 * tile.item.IconSize
                color: Theme.accent
            }

            ProgressRing {
                objectName: tile.item.Identifier + "Loading"
                anchors.right: parent.right
                visible: tile.item.IsLoading
            }
        }

        Label {
            text: tile.item.Name
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Button {
            objectName: tile.item.Identifier
            text: tile.item.Price
            enabled: tile.item.IsAvailable
            Layout.minimumWidth: 110
            Layout.alignment: Qt.AlignHCenter
            Accessible.name: tile.item.Name + ": " + text
            onClicked: tile.item.MakeDonation()
        }
    }
}
