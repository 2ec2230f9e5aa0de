import QtQuick
import Solvane

// The picture that a target shows now, above its page's settings.
PictureDetailsHeader {
    id: header

    required property TargetViewModel model

    picture: model.picture
    preview.target: model.target
    preview.mode: model.previewMode
    isBusy: model.isUpdating
    isBrowsable: model.isPictureOptionSelected
    hasViewer: isBrowsable || model.isOnePictureOptionSelected
    onViewRequested: model.picture.showHistory()
}
