import Solvane

DailySourcePage {
    required property DailySourceViewModel model

    source: model
    previewMode: App.SystemPreviewMode.WindowsSpotlight
}
