pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvane

// The page of the background, and that of the lock screen.
PageLayout {
    id: page

    required property TargetViewModel model
    readonly property bool isLockScreen: model.target === Data.PersonalizationTarget.Lockscreen
    readonly property bool isWithheld: isLockScreen && Theme.isHighContrast
    readonly property bool hasPicture: model.selectedSource !== Data.PictureSourceOption.System && !isWithheld
    readonly property bool isSlideshow: model.selectedSource === Data.PictureSourceOption.Slideshow

    pageLinks: model.pageLinks

    LazyPart {
        isShown: page.isWithheld

        sourceComponent: InlineMessage {
            objectName: "HighContrastInfo"
            title: qsTrId("HighContrastInfo/Title")
            message: qsTrId("HighContrastInfo/Message")
            isClosable: false
        }
    }

    LazyPart {
        isShown: page.hasPicture
        source: "TargetPictureHeader.qml"
        properties: ({ model: page.model })
    }

    LazyPart {
        isShown: page.model.problem !== ""

        sourceComponent: InlineMessage {
            objectName: "Problem"
            message: page.model.problem
            severity: InlineMessage.Warning
            isClosable: false
        }
    }

    // Where the desktop's lock screen does not show the picture, only the link follows it, for a locker that takes a
    // file. The preview and the schedule below stay, as they are the link's.
    LazyPart {
        isShown: page.model.lockScreenNotice !== "" && !page.isWithheld

        sourceComponent: InlineMessage {
            objectName: "LockScreenNotice"
            message: page.model.lockScreenNotice
            isClosable: false

            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true

                Label {
                    objectName: "LockScreenLink"
                    text: page.model.lockScreenLink
                    isSecondary: true
                    Layout.fillWidth: true
                }

                Button {
                    objectName: "CopyLockScreenLink"
                    text: qsTrId("LockScreenNotice/Copy")
                    onClicked: page.model.copyLockScreenLink()
                }
            }
        }
    }

    LimitedConnectionBanner { model: page.model }

    TargetSourceSettings { model: page.model; visible: !page.isWithheld }

    LazyPart {
        isShown: page.hasPicture && page.isSlideshow
        source: "TargetAlbumSettings.qml"
        properties: ({ model: page.model })
    }

    LazyPart {
        isShown: page.hasPicture && page.model.isPauseFeatureAvailable
        source: "TargetScheduleSettings.qml"
        properties: ({ model: page.model })
    }

    LazyPart {
        isShown: page.hasPicture
        source: "TargetAppearanceSettings.qml"
        properties: ({ model: page.model })
    }

    SettingsGroup {
        header: qsTrId("RelatedSettings/Header")

        RoamingSetting {
            isEnabled: page.model.isRoamingEnabled
            onSwitched: isEnabled => page.model.isRoamingEnabled = isEnabled
        }

        // Each page makes only the cards of its own target.
        LazyPart {
            isShown: !page.isLockScreen

            sourceComponent: SystemSetting {
                objectName: "SystemBackgroundSettings"
                headerIcon: "display"
                header: qsTrId("SystemBackgroundSettings/Header")
            }
        }

        LazyPart {
            isShown: !page.isLockScreen

            sourceComponent: SystemSetting {
                objectName: "SystemAccentColorSettings"
                headerIcon: "theme"
                header: qsTrId("SystemAccentColorSettings/Header")
            }
        }

        LazyPart {
            isShown: page.isLockScreen

            sourceComponent: SystemSetting {
                objectName: "SystemLockScreenSettings"
                headerIcon: "lockscreen"
                header: qsTrId("SystemLockScreenSettings/Header")
                description: qsTrId("SystemLockScreenSettings/Description")
            }
        }
    }

    // Opens the desktop's settings that its name stands for.
    component SystemSetting: SettingCard {
        isClickable: true
        actionIcon: "external"
        onClicked: Shell.openSystemSetting(objectName)
    }
}
