import QtQuick
import Solvane

// Where a target's pictures come from, and the one action that goes with that source.
SettingsGroup {
    id: group

    required property TargetViewModel model

    SettingControl {
        headerIcon: "picture"
        header: group.model.Target === Data.PersonalizationTarget.Lockscreen
            ? qsTrId("LockscreenSource/Header") : qsTrId("BackgroundSource/Header")
        description: group.model.SourceDescription

        StableComboBox {
            objectName: "Source"
            choices: group.model.SourceItems
            selected: group.model.SelectedSource
            onChosen: key => group.model.SelectedSource = key
        }
    }

    InfoBar {
        objectName: "SystemSourceInfo"
        message: qsTrId("SystemSource/Invitation")
        isClosable: false
        visible: group.model.SelectedSource === Data.PictureSourceOption.System
    }

    LazyPart {
        isShown: group.model.SelectedSource === Data.PictureSourceOption.Photo
        model: group.model

        sourceComponent: SettingControl {
            id: browse

            required property TargetViewModel model

            headerIcon: "folder"
            header: qsTrId("Browse/Header")

            Button { objectName: "Browse"; text: qsTrId("Browse/Button"); onClicked: browse.model.Browse() }
        }
    }

    LazyPart {
        isShown: group.model.IsOnePictureOptionSelected
        model: group.model

        sourceComponent: SettingControl {
            id: choice

            required property TargetViewModel model

            headerIcon: "album"
            header: qsTrId("PictureChoose/Header")

            Button {
                objectName: "PictureChoose"
                text: qsTrId("PictureChoose/Button")
                enabled: !choice.model.Picture.IsViewerLoading
                onClicked: choice.model.Picture.Choose()
            }
        }
    }

    LazyPart {
        isShown: group.model.IsPauseFeatureAvailable
        model: group.model

        sourceComponent: SettingControl {
            id: nextRun

            required property TargetViewModel model

            objectName: "NextRun"
            headerIcon: "calendar"
            header: nextRun.model.NextRunLabel

            Button {
                objectName: "UpdateNow"
                text: nextRun.model.IsPictureOptionSelected ? qsTrId("PictureUpdate/Button")
                                                            : qsTrId("SlideshowUpdate/Button")
                iconName: nextRun.model.IsPictureOptionSelected ? "refresh" : "next"
                enabled: !nextRun.model.IsUpdating
                onClicked: nextRun.model.UpdateNow()
            }
        }
    }
}
