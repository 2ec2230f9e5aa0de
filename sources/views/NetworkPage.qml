import QtQuick
import Solvane

PageLayout {
    id: page

    required property NetworkViewModel model

    pageLinks: model.pageLinks

    LimitedConnectionBanner { model: page.model }

    SettingsGroup {
        header: qsTrId("NetworkPage/Downloads")

        SettingCard {
            headerIcon: "metered"
            header: qsTrId("DoNotUseMeteredConnection/Header")
            description: qsTrId("DoNotUseMeteredConnection/Description")

            Switch {
                objectName: "DoNotUseMeteredConnection"
                checked: page.model.doNotUseMeteredConnection
                onToggled: page.model.doNotUseMeteredConnection = checked
            }
        }

        SettingCard {
            headerIcon: "cellular"
            header: qsTrId("DoNotUseCellularConnection/Header")
            description: qsTrId("DoNotUseCellularConnection/Description")
            visible: page.model.hasCellularConnectivity

            Switch {
                objectName: "DoNotUseCellularConnection"
                checked: page.model.doNotUseCellularConnection
                onToggled: page.model.doNotUseCellularConnection = checked
            }
        }
    }

    SettingsGroup {
        header: qsTrId("RelatedSettings/Header")

        RoamingSetting {
            isEnabled: page.model.isRoamingEnabled
            onSwitched: isEnabled => page.model.isRoamingEnabled = isEnabled
        }

        SettingCard {
            objectName: "SystemNetworkSettings"
            headerIcon: "wifi"
            header: qsTrId("SystemNetworkSettings/Header")
            description: qsTrId("SystemNetworkSettings/Description")
            isClickable: true
            actionIcon: "external"
            onClicked: Shell.openSystemSetting("SystemNetworkSettings")
        }
    }
}
