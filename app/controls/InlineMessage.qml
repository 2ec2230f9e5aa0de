pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvane

// A notice within a page. Its children, such as a link, stand below its text.
T.Control {
    id: bar

    enum Severity { Information, Success, Warning, Error }

    default property alias content: body.data
    property string title
    property string message
    property int severity: InlineMessage.Information
    property bool isClosable: true
    readonly property color tint: [Theme.accent, Theme.success, Theme.warning, Theme.error][severity]
    readonly property color wash: severity === InlineMessage.Warning ? Theme.warningWash : tint

    signal closeClicked

    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: Theme.cardPadding
    padding: 8
    Layout.fillWidth: true
    // A template's control replaces `Accessible.role` with its own, a filler (AccessibleItem). As an alert, its
    // showing is announced.
    AccessibleDetails.role: Accessible.AlertMessage
    Accessible.name: title || message
    // The row is made among the children: ids in a deferred `contentItem` would make it immediate anyway.
    contentItem: row

    background: Rectangle {
        radius: Theme.cardRadius
        color: Theme.isHighContrast ? Theme.card : Theme.faded(bar.wash, Theme.isDark ? 0.11 : 0.14)
        border.color: Theme.isHighContrast ? bar.tint : Theme.faded(bar.wash, 0.35)
    }

    RowLayout {
        id: row

        spacing: Theme.cardPadding

        Icon { name: ["information", "success", "warning", "error"][bar.severity]; color: bar.tint }

        ColumnLayout {
            id: body

            spacing: 2
            Layout.topMargin: 6
            Layout.bottomMargin: 6

            Label { text: bar.title; font: Theme.strong; visible: text !== ""; Layout.fillWidth: true }
            Label { text: bar.message; visible: text !== ""; Layout.fillWidth: true }
        }

        LazyPart {
            isShown: bar.isClosable
            Layout.fillWidth: false

            sourceComponent: IconButton {
                objectName: bar.objectName + "Close"
                text: qsTrId("DialogCloseButtonLabel")
                iconName: "close"
                iconSize: 16
                onClicked: bar.closeClicked()
            }
        }
    }
}
