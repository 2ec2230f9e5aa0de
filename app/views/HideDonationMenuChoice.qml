import QtQuick
import QtQuick.Layouts
import Solvane

// Stands below the thanks for a donation.
ColumnLayout {
    id: choice

    required property DonationItem item

    spacing: 0

    CheckBox {
        objectName: "HideDonationMenu"
        text: qsTrId("HideDonationMenuExtraContent/Text")
        Layout.fillWidth: true
        onToggled: choice.item.hideDonationMenu(checked)
    }

    Label { text: qsTrId("NoDonationMenuExplanation/Text"); isSecondary: true; Layout.fillWidth: true }
}
