import QtQuick
import QtQuick.Layouts
import Solvane

// A page's picture in small, with what is known about it.
PreviewHeader {
    id: header

    required property PictureDetails picture
    property bool isBusy: false
    property bool hasViewer: true
    // Whether the viewer offers other pictures too.
    property bool isBrowsable: true
    readonly property bool hasLink: String(picture.DailyCopyrightLink) !== ""

    signal viewRequested()

    preview.isBusy: isBusy || picture.IsViewerLoading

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
        onClicked: header.picture.ShowInFileManager()

        ToolTip { text: header.picture.LocalFilePath; visible: file.hovered }
    }

    HyperlinkButton {
        objectName: "ShowHistory"
        text: header.isBrowsable ? qsTrId("PictureDetails/History") : qsTrId("PictureDetails/View")
        iconName: header.isBrowsable ? "history" : "fullscreen"
        visible: header.hasViewer
        enabled: !header.picture.IsViewerLoading
        onClicked: header.viewRequested()
    }

    Connections {
        target: header.picture

        function onViewerOpening() { header.preview.prepareToAnimate("ForwardConnectedAnimation") }
        function onViewerClosed() { header.preview.animate("BackConnectedAnimation") }
    }
}
