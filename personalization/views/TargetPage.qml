pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvane

// The page of the background, and that of the lock screen.
InnerPageControl {
    id: page

    required property TargetViewModel model
    readonly property bool isLockScreen: model.Target === Data.PersonalizationTarget.Lockscreen
    readonly property bool isWithheld: isLockScreen && Theme.isHighContrast
    readonly property bool hasPicture: model.SelectedSource !== Data.PictureSourceOption.System && !isWithheld
    readonly property bool isSlideshow: model.SelectedSource === Data.PictureSourceOption.Slideshow

    rightPaneItems: model.RightPaneItems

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

        sourceComponent: PictureDetailsHeader {
            picture: page.model.Picture
            preview.target: page.model.Target
            preview.mode: page.model.PreviewMode
            isBusy: page.model.IsUpdating
            isBrowsable: page.model.IsPictureOptionSelected
            hasViewer: isBrowsable || page.model.IsOnePictureOptionSelected
            onViewRequested: page.model.Picture.ShowHistory()
        }
    }

    LazyPart {
        isShown: page.model.Problem !== ""

        sourceComponent: InlineMessage {
            objectName: "Problem"
            message: page.model.Problem
            severity: InlineMessage.Warning
            isClosable: false
        }
    }

    // Where the desktop's lock screen does not show the picture, only the link follows it, for a locker that takes a
    // file. The preview and the schedule below stay, as they are the link's.
    LazyPart {
        isShown: page.model.LockScreenNotice !== "" && !page.isWithheld

        sourceComponent: InlineMessage {
            objectName: "LockscreenNotice"
            message: page.model.LockScreenNotice
            isClosable: false

            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true

                Label {
                    objectName: "LockscreenLink"
                    text: page.model.LockScreenLink
                    isSecondary: true
                    Layout.fillWidth: true
                }

                Button {
                    objectName: "CopyLockscreenLink"
                    text: qsTrId("LockScreenNotice/Copy")
                    onClicked: page.model.CopyLockScreenLink()
                }
            }
        }
    }

    LimitedConnectionBanner { model: page.model }

    TargetSourceSettings { model: page.model; visible: !page.isWithheld }

    LazyPart {
        isShown: page.hasPicture && page.isSlideshow

        sourceComponent: SettingsGroup {
            header: qsTrId("TargetPage/Albums")

            AlbumControl { sources: page.model.AlbumSources; isRecursive: page.model.IsRecursiveSlideshow }

            SettingControl {
                headerIcon: "subfolders"
                header: qsTrId("IsRecursiveSlideshow/Header")

                Switch {
                    objectName: "IsRecursiveSlideshow"
                    checked: page.model.IsRecursiveSlideshow
                    onToggled: page.model.IsRecursiveSlideshow = checked
                }
            }

            SettingControl {
                headerIcon: "shuffle"
                header: qsTrId("IsRandomSlideshow/Header")

                Switch {
                    objectName: "IsRandomSlideshow"
                    checked: page.model.IsRandomSlideshow
                    onToggled: page.model.IsRandomSlideshow = checked
                }
            }
        }
    }

    LazyPart {
        isShown: page.hasPicture && page.model.IsPauseFeatureAvailable
        sourceComponent: TargetScheduleSettings { model: page.model }
    }

    LazyPart {
        isShown: page.hasPicture
        sourceComponent: TargetAppearanceSettings { model: page.model }
    }

    SettingsGroup {
        header: qsTrId("RelatedSettings/Header")

        RoamingSetting {
            isEnabled: page.model.IsRoamingEnabled
            onSwitched: isEnabled => page.model.IsRoamingEnabled = isEnabled
        }

        SystemSetting {
            objectName: "SystemBackgroundSettings"
            headerIcon: "display"
            header: qsTrId("SystemBackgroundSettings/Header")
            visible: !page.isLockScreen
        }

        SystemSetting {
            objectName: "SystemAccentColorSettings"
            headerIcon: "theme"
            header: qsTrId("SystemAccentColorSettings/Header")
            visible: !page.isLockScreen
        }

        SystemSetting {
            objectName: "SystemLockscreenSettings"
            headerIcon: "lockscreen"
            header: qsTrId("SystemLockScreenSettings/Header")
            description: qsTrId("SystemLockScreenSettings/Description")
            visible: page.isLockScreen
        }
    }

    // Opens the desktop's settings that its name stands for.
    component SystemSetting: SettingControl {
        isClickEnabled: true
        actionIcon: "external"
        onClicked: Shell.OpenSystemSetting(objectName)
    }
}
