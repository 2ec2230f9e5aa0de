import QtQuick
import QtQuick.Layouts
import Solvane

ScrollArea {
    id: page

    required property AppUpdateViewModel model

    objectName: "AppUpdatePage"
    contentHeight: column.y + column.implicitHeight + Theme.groupSpacing

    ColumnLayout {
        id: column

        x: Math.round((page.width - width) / 2)
        // Not by its own height, which would move the logo with every line of the status.
        y: Math.max(Theme.groupSpacing, Math.round(page.height / 2) - 220)
        width: Math.min(460, page.width - 2 * Theme.groupSpacing)
        spacing: Theme.cardPadding

        AppIcon { size: 112; Layout.alignment: Qt.AlignHCenter }

        PageHeading { title: page.model.title; horizontalAlignment: Text.AlignHCenter }

        ProgressBar {
            objectName: "UpdateProgress"
            value: page.model.totalDownloadProgress
            indeterminate: value === 0
            visible: !page.model.isAborted && !page.model.isFinished
            Layout.fillWidth: true
            Accessible.name: page.model.title
        }

        Label {
            objectName: "UpdateStatus"
            text: page.model.status
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: Theme.spacing
            visible: page.model.isAborted || page.model.isFinished
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            Button {
                objectName: "RetryUpdate"
                text: qsTrId("AppUpdates_RetryButton")
                highlighted: true
                visible: page.model.isAborted
                onClicked: page.model.retry()
            }

            Button {
                objectName: "CancelUpdate"
                text: qsTrId("AppUpdates_CancelButton")
                visible: page.model.isAborted && !page.model.hasMandatoryUpdates
                onClicked: page.model.cancel()
            }

            Button {
                objectName: "LeaveUpdate"
                text: qsTrId("AppUpdates_ContinueButton")
                highlighted: true
                visible: page.model.isFinished
                onClicked: page.model.leave()
            }
        }

        LinkButton {
            objectName: "UpdateChangelog"
            text: qsTrId("AppUpdateManagement_ChangelogHyperlink_Title")
            address: page.model.changelogUrl
            tag: "AppUpdatesWizardChangelog"
            visible: String(address) !== ""
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
