pragma ComponentBehavior: Bound

import QtQuick
import Solvane

// Where a target's pictures come from, and the one action that goes with that source.
SettingsGroup {
    id: group

    required property TargetViewModel model

    SettingControl {
        headerIcon: "picture"
        header: group.model.Target === Data.PersonalizationTarget.Lockscreen
            ? qsTrId("LockScreenSource/Header") : qsTrId("BackgroundSource/Header")
        description: group.model.SourceDescription

        StableComboBox {
            objectName: "Source"
            choices: group.model.SourceItems
            selected: group.model.SelectedSource
            onChosen: key => group.model.SelectedSource = key
        }
    }

    InlineMessage {
        objectName: "SystemSourceInfo"
        message: qsTrId("SystemSource/Invitation")
        isClosable: false
        visible: group.model.SelectedSource === Data.PictureSourceOption.System
    }

    LazyPart {
        isShown: group.model.SelectedSource === Data.PictureSourceOption.Photo

        sourceComponent: SettingControl {
            headerIcon: "folder"
            header: qsTrId("Browse/Header")

            Button { objectName: "Browse"; text: qsTrId("Browse/Button"); onClicked: group.model.Browse() }
        }
    }

    LazyPart {
        isShown: group.model.IsOnePictureOptionSelected

        sourceComponent: SettingControl {
            headerIcon: "album"
            header: qsTrId("PictureChoose/Header")

            Button {
                objectName: "PictureChoose"
                text: qsTrId("PictureChoose/Button")
                enabled: !group.model.Picture.IsViewerLoading
                onClicked: group.model.Picture.Choose()
            }
        }
    }

    LazyPart {
        isShown: group.model.IsPauseFeatureAvailable

        sourceComponent: SettingControl {
            objectName: "NextRun"
            headerIcon: "calendar"
            header: group.model.NextRunLabel

            Button {
                objectName: "UpdateNow"
                text: group.model.IsPictureOptionSelected ? qsTrId("PictureUpdate/Button")
                                                          : qsTrId("SlideshowUpdate/Button")
                iconName: group.model.IsPictureOptionSelected ? "refresh" : "next"
                enabled: !group.model.IsUpdating
                onClicked: group.model.UpdateNow()
            }
        }
    }
}
