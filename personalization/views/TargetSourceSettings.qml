pragma ComponentBehavior: Bound

import QtQuick
import Solvane

// Where a target's pictures come from, and the one action that goes with that source.
SettingsGroup {
    id: group

    required property TargetViewModel model

    SettingCard {
        headerIcon: "picture"
        header: group.model.target === Data.PersonalizationTarget.Lockscreen
            ? qsTrId("LockScreenSource/Header") : qsTrId("BackgroundSource/Header")
        description: group.model.sourceDescription

        StableComboBox {
            objectName: "Source"
            choices: group.model.sourceItems
            selected: group.model.selectedSource
            onChosen: key => group.model.selectedSource = key
        }
    }

    InlineMessage {
        objectName: "SystemSourceInfo"
        message: qsTrId("SystemSource/Invitation")
        isClosable: false
        visible: group.model.selectedSource === Data.PictureSourceOption.System
    }

    LazyPart {
        isShown: group.model.selectedSource === Data.PictureSourceOption.Photo

        sourceComponent: SettingCard {
            headerIcon: "folder"
            header: qsTrId("Browse/Header")

            Button { objectName: "Browse"; text: qsTrId("Browse/Button"); onClicked: group.model.browse() }
        }
    }

    LazyPart {
        isShown: group.model.isOnePictureOptionSelected

        sourceComponent: SettingCard {
            headerIcon: "album"
            header: qsTrId("PictureChoose/Header")

            Button {
                objectName: "PictureChoose"
                text: qsTrId("PictureChoose/Button")
                enabled: !group.model.picture.isViewerLoading
                onClicked: group.model.picture.choose()
            }
        }
    }

    LazyPart {
        isShown: group.model.isPauseFeatureAvailable

        sourceComponent: SettingCard {
            objectName: "NextRun"
            headerIcon: "calendar"
            header: group.model.nextRunLabel

            Button {
                objectName: "UpdateNow"
                text: group.model.isPictureOptionSelected ? qsTrId("PictureUpdate/Button")
                                                          : qsTrId("SlideshowUpdate/Button")
                iconName: group.model.isPictureOptionSelected ? "refresh" : "next"
                enabled: !group.model.isUpdating
                onClicked: group.model.updateNow()
            }
        }
    }
}
