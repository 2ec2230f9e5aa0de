import QtQuick
import Solvane

// How a picture is rendered for a target's screen.
SettingsGroup {
    id: group

    required property TargetViewModel model

    header: qsTrId("TargetPage/Appearance")

    SettingCard {
        headerIcon: "fit"
        header: qsTrId("PictureFit/Header")

        StableComboBox {
            objectName: "PictureFit"
            choices: group.model.pictureFitItems
            selected: group.model.selectedPictureFit
            onChosen: key => group.model.selectedPictureFit = key
        }
    }

    SettingCard {
        headerIcon: "palette"
        header: qsTrId("FillColor/Header")
        description: qsTrId("FillColor/Description")
        visible: group.model.needFillColor

        ColorPicker {
            objectName: "FillColor"
            color: rest.running ? rest.color : group.model.fillColor
            onChosen: color => {
                rest.color = color
                rest.restart()
            }
        }
    }

    SettingCard {
        objectName: "PictureOverlaySettings"
        headerIcon: "overlay"
        header: qsTrId("HasOverlayDescription/Header")
        description: qsTrId("HasOverlayDescription/Description")
        isClickable: true
        onClicked: group.model.openOverlayPage()

        Switch {
            objectName: "HasOverlayDescription"
            checked: group.model.hasOverlayDescriptionEnabled
            onToggled: group.model.hasOverlayDescriptionEnabled = checked
        }
    }

    // A drag passes through many colours, and the picture is rendered only for one on which the pointer rests.
    Timer {
        id: rest

        property color color

        interval: Theme.quick
        onTriggered: group.model.fillColor = color
    }
}
