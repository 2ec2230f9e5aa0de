pragma ComponentBehavior: Bound

import QtQuick
import Solvane

// When a daily picture or a slideshow changes, and the pause.
SettingsGroup {
    id: group

    required property TargetViewModel model
    readonly property bool isPaused: model.PausedUntil !== ""

    header: qsTrId("TargetPage/Changes")

    SettingControl {
        headerIcon: "history"
        header: qsTrId("ChangeTiming/Header")
        visible: group.model.IsPictureOptionSelected

        StableComboBox {
            objectName: "ChangeTiming"
            choices: group.model.ChangeTimeItems
            selected: group.model.SelectedChangeTime
            onChosen: key => group.model.SelectedChangeTime = key
        }
    }

    SettingControl {
        headerIcon: "history"
        header: qsTrId("ChangeTiming/Header")
        visible: group.model.SelectedSource === Data.PictureSourceOption.Slideshow

        StableComboBox {
            objectName: "SlideshowTiming"
            choices: group.model.TimingItems
            selected: group.model.SelectedTiming
            onChosen: key => group.model.SelectedTiming = key
        }
    }

    SettingControl {
        headerIcon: "clock"
        header: qsTrId("CustomChangeTime/Header")
        visible: group.model.IsTimeForChangeSchedule

        TimePicker {
            objectName: "ChangeTime"
            minutes: group.model.CustomChangeTime
            onChosen: minutes => group.model.CustomChangeTime = minutes
        }
    }

    SettingControl {
        objectName: "PauseSetting"
        headerIcon: "pause"
        header: qsTrId("Pause/Header")
        description: group.model.PausedUntil || qsTrId("Pause/Description")

        SplitButton {
            id: pause

            objectName: "Pause"
            text: group.isPaused ? qsTrId("PauseResume/Text") : qsTrId("PauseForOneWeek/Text")
            iconName: group.isPaused ? "play" : ""
            onClicked: group.model.ChangePause(group.isPaused ? Data.PauseDelayOption.Resume
                                                              : Data.PauseDelayOption.OneWeek)

            Repeater {
                model: pause.hasBeenOpened ? group.model.PauseItems : []

                MenuItem {
                    required property var modelData

                    text: modelData.Name
                    isShown: group.isPaused === (modelData.Key >= Data.PauseDelayOption.MoreTwoDays)
                    onTriggered: group.model.ChangePause(modelData.Key)
                }
            }
        }
    }
}
