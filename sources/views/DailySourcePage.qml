import QtQuick
import Solvane

// What the pages of the two daily sources share. A page's own children come right below the picture.
PageLayout {
    id: page

    required property DailySourceViewModel source
    default property alias ownSettings: own.data
    property int previewMode
    property bool isBusy: false

    pageLinks: source.pageLinks

    content: [
        PictureDetailsHeader {
            picture: page.source.picture
            preview.mode: page.previewMode
            preview.hasSystemLayer: false
            isBusy: page.isBusy || page.source.isFetching
            onViewRequested: page.source.picturePreview()
        },

        LimitedConnectionBanner { model: page.source },

        SettingsGroup {
            id: own

            header: qsTrId("DailySourcePage/Picture")
            visible: page.previewMode === App.SystemPreviewMode.Bing
        },

        SettingsGroup {
            header: qsTrId("DailySourcePage/NewPictures")

            ExpandingCard {
                headerIcon: "save"
                header: qsTrId("IsAutoSaveImage/Header")
                description: qsTrId("IsAutoSaveImage/Description")
                isExpanded: page.source.isAutoSaveImage
                headerContent: Switch {
                    objectName: "IsAutoSaveImage"
                    checked: page.source.isAutoSaveImage
                    onToggled: page.source.isAutoSaveImage = checked
                }

                FolderCard { chooser: page.source.autoSaveImagesDirectory }
            }

            ExpandingCard {
                headerIcon: "bell"
                header: qsTrId("IsThrowAlertWhenNewImageAvailable/Header")
                description: qsTrId("IsThrowAlertWhenNewImageAvailable/Description")
                isExpanded: page.source.isNewPictureAnnounced
                headerContent: Switch {
                    objectName: "NewPictureAnnouncementSwitch"
                    checked: page.source.isNewPictureAnnounced
                    onToggled: page.source.isNewPictureAnnounced = checked
                }

                SettingCard {
                    header: qsTrId("SelectedTimeItem/Header")

                    StableComboBox {
                        objectName: "SelectedTimeItem"
                        choices: page.source.timeItems
                        selected: page.source.selectedTimeItem
                        onChosen: key => page.source.selectedTimeItem = key
                    }
                }

                SettingCard {
                    header: qsTrId("CustomTimeForAlert/Header")
                    visible: page.source.isTimeForAlertCustomized

                    TimePicker {
                        objectName: "CustomTimeForAlert"
                        minutes: page.source.customTimeForAlert
                        onChosen: minutes => page.source.customTimeForAlert = minutes
                    }
                }
            }
        },

        SettingsGroup {
            header: qsTrId("RelatedSettings/Header")

            RoamingSetting {
                isEnabled: page.source.isRoamingEnabled
                onSwitched: isEnabled => page.source.isRoamingEnabled = isEnabled
            }
        }
    ]
}
