pragma ComponentBehavior: Bound

import QtQuick
import Solvane

// When a daily picture or a slideshow changes, and the pause.
SettingsGroup {
    id: group

    required property TargetViewModel model
    readonly property bool isPaused: model.pausedUntil !== ""

    header: qsTrId("TargetPage/Changes")

    SettingCard {
        headerIcon: "history"
        header: qsTrId("ChangeTiming/Header")
        visible: group.model.isPictureOptionSelected

        StableComboBox {
            objectName: "ChangeTiming"
            choices: group.model.changeTimeItems
            selected: group.model.selectedChangeTime
            onChosen: key => group.model.selectedChangeTime = key
        }
    }

    SettingCard {
        headerIcon: "history"
        header: qsTrId("ChangeTiming/Header")
        visible: group.model.selectedSource === Data.PictureSourceOption.Slideshow

        StableComboBox {
            objectName: "SlideshowTiming"
            choices: group.model.timingItems
            selected: group.model.selectedTiming
            onChosen: key => group.model.selectedTiming = key
        }
    }

    SettingCard {
        headerIcon: "clock"
        header: qsTrId("CustomChangeTime/Header")
        visible: group.model.isTimeForChangeSchedule

        TimePicker {
            objectName: "ChangeTime"
            minutes: group.model.customChangeTime
            onChosen: minutes => group.model.customChangeTime = minutes
        }
    }

    SettingCard {
        objectName: "PauseSetting"
        headerIcon: "pause"
        header: qsTrId("Pause/Header")
        description: group.model.pausedUntil || qsTrId("Pause/Description")

        SplitButton {
            id: pause

            objectName: "Pause"
            text: group.isPaused ? qsTrId("PauseResume/Text") : qsTrId("PauseForOneWeek/Text")
            iconName: group.isPaused ? "play" : ""
            onClicked: group.model.changePause(group.isPaused ? Data.PauseDelayOption.Resume
                                                              : Data.PauseDelayOption.OneWeek)

            Repeater {
                model: pause.hasBeenOpened ? group.model.pauseItems : []

                MenuItem {
                    required property var modelData

                    text: modelData.name
                    isShown: group.isPaused === (modelData.key >= Data.PauseDelayOption.MoreTwoDays)
                    onTriggered: group.model.changePause(modelData.key)
                }
            }
        }
    }
}
