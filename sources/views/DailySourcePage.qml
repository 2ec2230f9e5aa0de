import QtQuick
import Solvane

// What the pages of the two daily sources share. A page's own children come right below the picture.
InnerPageControl {
    id: page

    required property DailySourceViewModel source
    default property alias ownSettings: own.data
    property int previewMode
    property bool isBusy: false

    rightPaneItems: source.RightPaneItems

    content: [
        PictureDetailsHeader {
            picture: page.source.Picture
            preview.mode: page.previewMode
            preview.hasSystemLayer: false
            isBusy: page.isBusy || page.source.IsFetching
            onViewRequested: page.source.PicturePreview()
        },

        LimitedConnectionBanner { model: page.source },

        SettingsGroup {
            id: own

            header: qsTrId("DailySourcePage/Picture")
            visible: page.previewMode === App.SystemPreviewMode.Bing
        },

        SettingsGroup {
            header: qsTrId("DailySourcePage/NewPictures")

            SettingExpander {
                headerIcon: "save"
                header: qsTrId("IsAutoSaveImage/Header")
                description: qsTrId("IsAutoSaveImage/Description")
                isExpanded: page.source.IsAutoSaveImage
                headerContent: Switch {
                    objectName: "IsAutosaveImage"
                    checked: page.source.IsAutoSaveImage
                    onToggled: page.source.IsAutoSaveImage = checked
                }

                ChooseFolderControl { chooser: page.source.AutoSaveImagesDirectory }
            }

            SettingExpander {
                headerIcon: "bell"
                header: qsTrId("IsThrowAlertWhenNewImageAvailable/Header")
                description: qsTrId("IsThrowAlertWhenNewImageAvailable/Description")
                isExpanded: page.source.IsNewPictureAnnounced
                headerContent: Switch {
                    objectName: "NewPictureAnnouncementSwitch"
                    checked: page.source.IsNewPictureAnnounced
                    onToggled: page.source.IsNewPictureAnnounced = checked
                }

                SettingControl {
                    header: qsTrId("SelectedTimeItem/Header")

                    StableComboBox {
                        objectName: "SelectedTimeItem"
                        choices: page.source.TimeItems
                        selected: page.source.SelectedTimeItem
                        onChosen: key => page.source.SelectedTimeItem = key
                    }
                }

                SettingControl {
                    header: qsTrId("CustomTimeForAlert/Header")
                    visible: page.source.IsTimeForAlertCustomized

                    TimePicker {
                        objectName: "CustomTimeForAlert"
                        minutes: page.source.CustomTimeForAlert
                        onChosen: minutes => page.source.CustomTimeForAlert = minutes
                    }
                }
            }
        },

        SettingsGroup {
            header: qsTrId("RelatedSettings/Header")

            RoamingSetting {
                isEnabled: page.source.IsRoamingEnabled
                onSwitched: isEnabled => page.source.IsRoamingEnabled = isEnabled
            }
        }
    ]
}
