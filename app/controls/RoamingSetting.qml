import QtQuick
import Solvane

// The card that chooses which copy holds a page's preferences.
SettingControl {
    id: card

    // Has `IsRoamingEnabled`.
    required property QtObject model

    headerIcon: "sync"
    header: qsTrId("RoamingSetting/Header")
    description: qsTrId("RoamingSetting/Description")

    ToggleSwitch {
        objectName: "IsRoamingEnabled"
        checked: card.model.IsRoamingEnabled
        onToggled: card.model.IsRoamingEnabled = checked
    }
}
