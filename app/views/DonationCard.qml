import QtQuick
import QtQuick.Layouts
import Solvane

SettingCard {
    id: tile

    required property DonationItem item

    contentPlacement: SettingCard.Vertical
    Accessible.name: item.name

    ColumnLayout {
        spacing: Theme.spacing

        Item {
            implicitHeight: 52
            Layout.fillWidth: true

            Icon {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                name: tile.item.icon
                size: 2 * tile.item.iconSize
                color: Theme.accent
            }

            Spinner {
                objectName: tile.item.identifier + "Loading"
                anchors.right: parent.right
                visible: tile.item.isLoading
            }
        }

        Label {
            text: tile.item.name
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Button {
            objectName: tile.item.identifier
            text: tile.item.price
            enabled: tile.item.isAvailable
            Layout.minimumWidth: 110
            Layout.alignment: Qt.AlignHCenter
            Accessible.name: tile.item.name + ": " + text
            onClicked: tile.item.makeDonation()
        }
    }
}
