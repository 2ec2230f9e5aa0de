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
    readonly property bool hasLink: String(picture.dailyCopyrightLink) !== ""

    signal viewRequested()

    preview.isBusy: isBusy || picture.isViewerLoading

    Label {
        objectName: "Description"
        text: header.picture.dailyCopyright
        visible: text.trim() !== "" && !header.hasLink
        Layout.fillWidth: true
    }

    LinkButton {
        objectName: "DescriptionLink"
        text: header.picture.dailyCopyright
        address: header.picture.dailyCopyrightLink
        visible: text.trim() !== "" && header.hasLink
    }

    LinkButton {
        id: file

        objectName: "OpenFile"
        text: header.picture.localFileName || qsTrId("PictureDetails/OpenFolder")
        iconName: "folder"
        visible: header.picture.localFilePath !== ""
        Accessible.description: header.picture.localFilePath
        onClicked: header.picture.showInFileManager()

        ToolTip { text: header.picture.localFilePath; visible: file.hovered }
    }

    LinkButton {
        objectName: "ShowHistory"
        text: header.isBrowsable ? qsTrId("PictureDetails/History") : qsTrId("PictureDetails/View")
        iconName: header.isBrowsable ? "history" : "fullscreen"
        visible: header.hasViewer
        enabled: !header.picture.isViewerLoading
        onClicked: header.viewRequested()
    }

    Connections {
        target: header.picture

        function onViewerOpening() { header.preview.prepareToAnimate("ViewerOpening") }
        function onViewerClosed() { header.preview.animate("ViewerClosing") }
    }
}
