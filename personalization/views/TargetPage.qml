import QtQuick
import QtQuick.Layouts
import Solvane

// The page of the background, and that of the lock screen.
InnerPageControl {
    id: page

    required property TargetViewModel model
    readonly property bool isLockscreen: model.Target === Data.PersonalizationTarget.Lockscreen
    readonly property bool isWithheld: isLockscreen && Theme.isHighContrast
    readonly property bool hasPicture: model.SelectedSource !== Data.PictureSourceOption.System && !isWithheld
    readonly property bool isSlideshow: model.SelectedSource === Data.PictureSourceOption.Slideshow

    rightPaneItems: model.RightPaneItems

    LazyPart {
        isShown: page.isWithheld

        sourceComponent: InfoBar {
            objectName: "HighContrastInfo"
            title: qsTrId("HighContrastInfo/Title")
            message: qsTrId("HighContrastInfo/Message")
            isClosable: false
        }
    }

    LazyPart {
        isShown: page.hasPicture
        model: page.model

        sourceComponent: PictureDetailsHeader {
            id: details

            required property TargetViewModel model

            picture: details.model.Picture
            preview.target: details.model.Target
            preview.mode: details.model.PreviewMode
            isBusy: details.model.IsUpdating
            isBrowsable: details.model.IsPictureOptionSelected
            hasViewer: details.isBrowsable || details.model.IsOnePictureOptionSelected
            onViewRequested: details.model.Picture.ShowHistory()
        }
    }

    LazyPart {
        isShown: page.model.Problem !== ""
        model: page.model

        sourceComponent: InfoBar {
            id: problem

            required property TargetViewModel model

            objectName: "Problem"
            message: problem.model.Problem
            severity: InfoBar.Warning
            isClosable: false
        }
    }

    // Where the desktop's lock screen does not show the picture, only the link follows it, for a locker that takes a
    // file. The preview and the schedule below stay, as they are the link's.
    LazyPart {
        isShown: page.model.LockScreenNotice !== "" && !page.isWithheld
        model: page.model

        sourceComponent: InfoBar {
            id: notice

            required property TargetViewModel model

            objectName: "LockscreenNotice"
            message: notice.model.LockScreenNotice
            isClosable: false

            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true

                Label {
                    objectName: "LockscreenLink"
                    text: notice.model.LockScreenLink
                    isSecondary: true
                    Layout.fillWidth: true
                }

                Button {
                    objectName: "CopyLockscreenLink"
                    text: qsTrId("LockscreenNotice/Copy")
                    onClicked: notice.model.CopyLockScreenLink()
                }
            }
        }
    }

    LimitedConnectionBanner { model: page.model }

    TargetSourceSettings { model: page.model; visible: !page.isWithheld }

    LazyPart {
        isShown: page.hasPicture && page.isSlideshow
        model: page.model

        sourceComponent: SettingsGroup {
            id: albums

            required property TargetViewModel model

            header: qsTrId("TargetPage/Albums")

            AlbumControl { sources: albums.model.AlbumSources; isRecursive: albums.model.IsRecursiveSlideshow }

            SettingControl {
                headerIcon: "subfolders"
                header: qsTrId("IsRecursiveSlideshow/Header")

                ToggleSwitch {
                    objectName: "IsRecursiveSlideshow"
                    checked: albums.model.IsRecursiveSlideshow
                    onToggled: albums.model.IsRecursiveSlideshow = checked
                }
            }

            SettingControl {
                headerIcon: "shuffle"
                header: qsTrId("IsRandomSlideshow/Header")

                ToggleSwitch {
                    objectName: "IsRandomSlideshow"
                    checked: albums.model.IsRandomSlideshow
                    onToggled: albums.model.IsRandomSlideshow = checked
                }
            }
        }
    }

    LazyPart {
        isShown: page.hasPicture && page.model.IsPauseFeatureAvailable
        model: page.model
        sourceComponent: TargetScheduleSettings {}
    }

    LazyPart {
        isShown: page.hasPicture
        model: page.model
        sourceComponent: TargetAppearanceSettings {}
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
            visible: !page.isLockscreen
        }

        SystemSetting {
            objectName: "SystemAccentColorSettings"
            headerIcon: "theme"
            header: qsTrId("SystemAccentColorSettings/Header")
            visible: !page.isLockscreen
        }

        SystemSetting {
            objectName: "SystemLockscreenSettings"
            headerIcon: "lockscreen"
            header: qsTrId("SystemLockscreenSettings/Header")
            description: qsTrId("SystemLockscreenSettings/Description")
            visible: page.isLockscreen
        }
    }

    // Opens the desktop's settings that its name stands for.
    component SystemSetting: SettingControl {
        isClickEnabled: true
        actionIcon: "external"
        onClicked: Shell.OpenSystemSetting(objectName)
    }
}
