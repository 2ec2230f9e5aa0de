import QtQuick
import Solvane

DailySourcePage {
    id: page

    required property BingImageViewModel model

    source: model
    previewMode: App.SystemPreviewMode.Bing
    isBusy: model.isSettingsUpdating

    SettingCard {
        headerIcon: "region"
        header: qsTrId("SelectedRegionalSourceItem/Header")
        description: page.model.hasAutoMarketDescription ? qsTrId("SelectedRegionalSourceItem/AutoMarketDescription")
                                                         : qsTrId("SelectedRegionalSourceItem/Description")

        Spinner { objectName: "IsMarketUpdating"; visible: page.model.isMarketUpdating }

        StableComboBox {
            objectName: "SelectedRegionalSourceItem"
            enabled: !page.model.isSettingsUpdating
            choices: page.model.regionalSourcesItems
            selected: page.model.selectedRegionalSourceItem
            onChosen: key => page.model.selectedRegionalSourceItem = key
        }
    }

    SettingCard {
        headerIcon: "display"
        header: qsTrId("SelectedPictureFormatItem/Header")
        description: qsTrId("SelectedPictureFormatItem/Description")

        Spinner { objectName: "IsResolutionUpdating"; visible: page.model.isResolutionUpdating }

        StableComboBox {
            objectName: "SelectedPictureFormatItem"
            enabled: !page.model.isSettingsUpdating
            choices: page.model.pictureFormatItems
            selected: page.model.selectedPictureFormatItem
            onChosen: key => page.model.selectedPictureFormatItem = key
        }
    }
}
