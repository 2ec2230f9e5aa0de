import QtQuick
import Solvane

// The card that chooses which copy holds a page's preferences.
SettingCard {
    id: card

    required property bool isEnabled

    signal switched(bool isEnabled)

    headerIcon: "sync"
    header: qsTrId("RoamingSetting/Header")
    description: qsTrId("RoamingSetting/Description")

    Switch {
        objectName: "IsRoamingEnabled"
        checked: card.isEnabled
        onToggled: card.switched(checked)
    }
}
