import QtQuick
import QtQuick.Layouts
import Solvane

// What the picture shows, and what can be done with it.
PopupSurface {
    id: bar

    required property PictureViewModel model
    readonly property bool hasLink: String(model.descriptionLink) !== ""
    readonly property bool hasLabels: width >= 720
    // A load takes the focus from the buttons. It returns to the one that was pressed, so that a key can go on browsing.
    property Item lastStep: previous
    // False while the message of what was done stands above the bar, where the buttons' tips would go.
    property bool isToolTipAllowed: true

    function focusFirstCommand() {
        for (const command of [choose, lastStep, previous, next]) {
            if (command.visible && command.enabled)
                return command.forceActiveFocus()
        }
    }

    implicitHeight: rows.implicitHeight + 2 * rows.anchors.margins

    // A click between the buttons is no tap on the picture.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: rows

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: Theme.spacing

        RowLayout {
            spacing: Theme.spacing
            visible: bar.model.description !== "" || bar.model.formattedResolution !== ""
            Layout.leftMargin: 6

            Label {
                objectName: "Description"
                text: bar.model.description
                topPadding: 3
                bottomPadding: 3
                visible: !bar.hasLink
                Layout.fillWidth: true
            }

            LinkButton {
                objectName: "DescriptionLink"
                text: bar.model.description
                address: bar.model.descriptionLink
                visible: bar.hasLink
            }

            Item { visible: bar.hasLink; Layout.fillWidth: true }

            Label {
                objectName: "FormattedResolution"
                text: bar.model.formattedResolution
                font: Theme.caption
                isSecondary: true
                leftPadding: 8
                rightPadding: 8
                visible: text.trim() !== ""

                Rectangle {
                    anchors { fill: parent; topMargin: -2; bottomMargin: -2 }
                    radius: Theme.controlRadius
                    color: "transparent"
                    border.color: Theme.controlBorder
                }

                HoverHandler { id: badge }
                ToolTip { text: bar.model.resolution; visible: badge.hovered && text !== "" }
            }
        }

        RowLayout {
            spacing: 4
            enabled: !bar.model.isLoading

            IconButton {
                id: previous

                objectName: "PreviousPicture"
                toolTipClearOf: bar
                isToolTipAllowed: bar.isToolTipAllowed
                text: qsTrId("PicturePage/Previous")
                iconName: "chevron-left"
                flat: false
                visible: bar.model.canBrowse
                enabled: bar.model.isPreviousPictureButtonEnabled
                onClicked: {
                    bar.lastStep = previous
                    bar.model.previousPicture()
                }
            }

            IconButton {
                id: next

                objectName: "NextPicture"
                toolTipClearOf: bar
                isToolTipAllowed: bar.isToolTipAllowed
                text: qsTrId("PicturePage/Next")
                iconName: "chevron-right"
                flat: false
                visible: bar.model.canBrowse
                enabled: bar.model.isNextPictureButtonEnabled
                onClicked: {
                    bar.lastStep = next
                    bar.model.nextPicture()
                }
            }

            Item { Layout.fillWidth: true }

            RowLayout {
                spacing: 4
                visible: !bar.model.canChoose

                IconButton {
                    objectName: "Share"
                    toolTipClearOf: bar
                    isToolTipAllowed: bar.isToolTipAllowed
                    text: qsTrId("PicturePage/Share")
                    iconName: "copy"
                    enabled: bar.model.hasPicture
                    onClicked: bar.model.share()
                }

                IconButton {
                    objectName: "ShowInFileManager"
                    toolTipClearOf: bar
                    isToolTipAllowed: bar.isToolTipAllowed
                    text: enabled ? qsTrId("PicturePage/OpenFile").replace("{0}", () => bar.model.localFilePath)
                                  : qsTrId("PictureDetails/OpenFolder")
                    iconName: "folder"
                    enabled: bar.model.localFilePath !== ""
                    onClicked: bar.model.showInFileManager()
                }

                IconButton {
                    objectName: "Save"
                    toolTipClearOf: bar
                    isToolTipAllowed: bar.isToolTipAllowed
                    text: qsTrId("PicturePage/Save")
                    iconName: "save"
                    enabled: bar.model.hasPicture
                    onClicked: bar.model.save()
                }

                IconButton {
                    objectName: "SaveLocal"
                    toolTipClearOf: bar
                    isToolTipAllowed: bar.isToolTipAllowed
                    text: qsTrId("PicturePage/SaveLocal")
                    iconName: "download"
                    enabled: bar.model.hasPicture
                    onClicked: bar.model.saveLocal()
                }

                UseAs {
                    name: "UseAsLockScreen"
                    text: qsTrId("PicturePage/UseAsLockScreen")
                    iconName: "lockscreen"
                    hasLabel: bar.hasLabels
                    enabled: bar.model.hasPicture
                    onClicked: bar.model.useAsLockScreen()
                }

                UseAs {
                    name: "UseAsBackground"
                    text: qsTrId("PicturePage/UseAsBackground")
                    iconName: "background"
                    hasLabel: bar.hasLabels
                    enabled: bar.model.hasPicture
                    onClicked: bar.model.useAsBackground()
                }
            }

            Button {
                objectName: "Cancel"
                text: qsTrId("PicturePage/Cancel")
                visible: bar.model.canChoose
                onClicked: bar.model.cancel()
            }

            Button {
                id: choose

                objectName: "ChoosePicture"
                text: qsTrId("PicturePage/Choose")
                highlighted: true
                visible: bar.model.canChoose
                enabled: bar.model.hasPicture
                onClicked: bar.model.choose()
            }
        }
    }

    // A button that drops its label where there is no room.
    component UseAs: RowLayout {
        id: command

        property string name
        property string text
        property string iconName
        property bool hasLabel

        signal clicked

        Button {
            objectName: command.name
            text: command.text
            iconName: command.iconName
            visible: command.hasLabel
            onClicked: command.clicked()
        }

        IconButton {
            objectName: command.name
            text: command.text
            iconName: command.iconName
            flat: false
            visible: !command.hasLabel
            onClicked: command.clicked()
        }
    }
}
