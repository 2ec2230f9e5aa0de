import QtQuick
import QtQuick.Layouts
import Solvane
import Solvane.Enums

// The page of the background, and that of the lock screen.
InnerPageControl {
    id: page

    required property TargetViewModel model
    readonly property bool isLockscreen: model.Target === Data.PersonalizationTarget.Lockscreen
    readonly property bool isWithheld: isLockscreen && Theme.isHighContrast
    readonly property bool hasPicture: model.SelectedSource !== Data.PictureSourceOption.System && !isWithheld
    readonly property bool isSlideshow: model.SelectedSource === Data.PictureSourceOption.Slideshow

    rightPaneItems: model.RightPaneItems

    InfoBar {
        objectName: "HighContrastInfo"
        title: qsTrId("HighContrastInfo/Title")
        message: qsTrId("HighContrastInfo/Message")
        isClosable: false
        visible: page.isWithheld
    }

    PictureDetailsHeader {
        picture: page.model.Picture
        preview.target: page.model.Target
        preview.mode: page.model.PreviewMode
        isBusy: page.model.IsUpdating
        isBrowsable: page.model.IsPictureOptionSelected
        hasViewer: isBrowsable || page.model.IsOnePictureOptionSelected
        visible: page.hasPicture
        onViewRequested: page.model.Picture.ShowHistory()
    }

    InfoBar {
        objectName: "Problem"
        message: page.model.Problem
        severity: InfoBar.Warning
        isClosable: false
        visible: message !== ""
    }

    LimitedConnectionBanner { model: page.model }

    TargetSourceSettings { model: page.model; visible: !page.isWithheld }

    SettingsGroup {
        header: qsTrId("TargetPage/Albums")
        visible: page.hasPicture && page.isSlideshow

        AlbumControl { sources: page.model.AlbumSources; isRecursive: page.model.IsRecursiveSlideshow }

        SettingControl {
            headerIcon: "subfolders"
            header: qsTrId("IsRecursiveSlideshow/Header")

            ToggleSwitch {
                objectName: "IsRecursiveSlideshow"
                checked: page.model.IsRecursiveSlideshow
                onToggled: page.model.IsRecursiveSlideshow = checked
            }
        }

        SettingControl {
            headerIcon: "shuffle"
            header: qsTrId("IsRandomSlideshow/Header")

            ToggleSwitch {
                objectName: "IsRandomSlideshow"
                checked: page.model.IsRandomSlideshow
                onToggled: page.model.IsRandomSlideshow = checked
            }
        }
    }

    TargetScheduleSettings { model: page.model; visible: page.hasPicture && page.model.IsPauseFeatureAvailable }

    TargetAppearanceSettings { model: page.model; visible: page.hasPicture }

    SettingsGroup {
        header: qsTrId("RelatedSettings/Header")

        RoamingSetting { model: page.model }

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
