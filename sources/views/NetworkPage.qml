import QtQuick
import Solvane

InnerPageControl {
    id: page

    required property NetworkViewModel model

    rightPaneItems: model.RightPaneItems

    LimitedConnectionBanner { model: page.model }

    SettingsGroup {
        header: qsTrId("NetworkPage/Downloads")

        SettingControl {
            headerIcon: "metered"
            header: qsTrId("DoNotUseMeteredConnection/Header")
            description: qsTrId("DoNotUseMeteredConnection/Description")

            Switch {
                objectName: "DoNotUseMeteredConnection"
                checked: page.model.DoNotUseMeteredConnection
                onToggled: page.model.DoNotUseMeteredConnection = checked
            }
        }

        SettingControl {
            headerIcon: "cellular"
            header: qsTrId("DoNotUseCellularConnection/Header")
            description: qsTrId("DoNotUseCellularConnection/Description")
            visible: page.model.HasCellularConnectivity

            Switch {
                objectName: "DoNotUseCellularConnection"
                checked: page.model.DoNotUseCellularConnection
                onToggled: page.model.DoNotUseCellularConnection = checked
            }
        }
    }

    SettingsGroup {
        header: qsTrId("RelatedSettings/Header")

        RoamingSetting {
            isEnabled: page.model.IsRoamingEnabled
            onSwitched: isEnabled => page.model.IsRoamingEnabled = isEnabled
        }

        SettingControl {
            objectName: "SystemNetworkSettings"
            headerIcon: "wifi"
            header: qsTrId("SystemNetworkSettings/Header")
            description: qsTrId("SystemNetworkSettings/Description")
            isClickEnabled: true
            actionIcon: "external"
            onClicked: Shell.OpenSystemSetting("SystemNetworkSettings")
        }
    }
}
