import QtQuick
import Solvane

DailySourcePage {
    id: page

    required property BingImageViewModel model

    source: model
    previewMode: App.SystemPreviewMode.Bing
    isBusy: model.IsSettingsUpdating

    SettingControl {
        headerIcon: "region"
        header: qsTrId("SelectedRegionalSourceItem/Header")
        description: page.model.HasAutoMarketDescription ? qsTrId("SelectedRegionalSourceItem/AutoMarketDescription")
                                                         : qsTrId("SelectedRegionalSourceItem/Description")

        ProgressRing { objectName: "IsMarketUpdating"; visible: page.model.IsMarketUpdating }

        StableComboBox {
            objectName: "SelectedRegionalSourceItem"
            enabled: !page.model.IsSettingsUpdating
            choices: page.model.RegionalSourcesItems
            selected: page.model.SelectedRegionalSourceItem
            onChosen: key => page.model.SelectedRegionalSourceItem = key
        }
    }

    SettingControl {
        headerIcon: "display"
        header: qsTrId("SelectedPictureFormatItem/Header")
        description: qsTrId("SelectedPictureFormatItem/Description")

        ProgressRing { objectName: "IsResolutionUpdating"; visible: page.model.IsResolutionUpdating }

        StableComboBox {
            objectName: "SelectedPictureFormatItem"
            enabled: !page.model.IsSettingsUpdating
            choices: page.model.PictureFormatItems
            selected: page.model.SelectedPictureFormatItem
            onChosen: key => page.model.SelectedPictureFormatItem = key
        }
    }
}
