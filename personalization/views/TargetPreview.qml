import QtQuick
import QtQuick.Layouts
import Solvane

// A target's screen in small, with what is known about its picture.
PreviewHeader {
    id: header

    required property TargetViewModel model
    readonly property TargetPictureViewModel picture: model.Picture
    readonly property bool hasLink: picture.DailyCopyrightLink.toString() !== ""

    preview.target: model.Target
    preview.mode: model.PreviewMode
    preview.isBusy: model.IsUpdating || picture.IsViewerLoading

    Label {
        objectName: "Description"
        text: header.picture.DailyCopyright
        visible: text.trim() !== "" && !header.hasLink
        Layout.fillWidth: true
    }

    HyperlinkButton {
        objectName: "DescriptionLink"
        text: header.picture.DailyCopyright
        address: header.picture.DailyCopyrightLink
        visible: text.trim() !== "" && header.hasLink
    }

    HyperlinkButton {
        id: file

        objectName: "OpenFile"
        text: header.picture.LocalFileName || qsTrId("PictureDetails/OpenFolder")
        iconName: "folder"
        visible: header.picture.LocalFilePath !== ""
        Accessible.description: header.picture.LocalFilePath
        onClicked: header.picture.OpenFileInExplorer()

        ToolTip { text: header.picture.LocalFilePath; visible: file.hovered }
    }

    HyperlinkButton {
        objectName: "ShowHistory"
        text: header.model.IsPictureOptionSelected ? qsTrId("PictureDetails/History") : qsTrId("PictureDetails/View")
        iconName: header.model.IsPictureOptionSelected ? "history" : "fullscreen"
        visible: header.model.IsPictureOptionSelected || header.model.IsOnePictureOptionSelected
        enabled: !header.picture.IsViewerLoading
        onClicked: header.picture.ShowHistory()
    }

    Connections {
        target: header.picture

        function onViewerOpening() { header.preview.prepareToAnimate("ForwardConnectedAnimation") }
    }

    Connections {
        target: header.model

        function onReturnedTo() { header.preview.animate("BackConnectedAnimation") }
    }
}
