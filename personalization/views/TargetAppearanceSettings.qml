import QtQuick
import Solvane

// How a picture is rendered for a target's screen.
SettingsGroup {
    id: group

    required property TargetViewModel model

    header: qsTrId("TargetPage/Appearance")

    SettingControl {
        headerIcon: "fit"
        header: qsTrId("PictureFit/Header")

        StableComboBox {
            objectName: "PictureFit"
            choices: group.model.PictureFitItems
            selected: group.model.SelectedPictureFit
            onChosen: key => group.model.SelectedPictureFit = key
        }
    }

    SettingControl {
        headerIcon: "palette"
        header: qsTrId("FillColor/Header")
        description: qsTrId("FillColor/Description")
        visible: group.model.NeedFillColor

        ColorPicker {
            objectName: "FillColor"
            color: rest.running ? rest.color : group.model.FillColor
            onChosen: color => {
                rest.color = color
                rest.restart()
            }
        }
    }

    SettingControl {
        objectName: "PictureOverlaySettings"
        headerIcon: "overlay"
        header: qsTrId("HasOverlayDescription/Header")
        description: qsTrId("HasOverlayDescription/Description")
        isClickEnabled: true
        onClicked: group.model.OpenOverlayPage()

        Switch {
            objectName: "HasOverlayDescription"
            checked: group.model.HasOverlayDescriptionEnabled
            onToggled: group.model.HasOverlayDescriptionEnabled = checked
        }
    }

    // A drag passes through many colours, and the picture is rendered only for one on which the pointer rests.
    Timer {
        id: rest

        property color color

        interval: Theme.quick
        onTriggered: group.model.FillColor = color
    }
}
