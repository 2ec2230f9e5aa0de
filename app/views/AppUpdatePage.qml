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

        TitleBarControl { title: page.model.Title; horizontalAlignment: Text.AlignHCenter }

        ProgressBar {
            objectName: "UpdateProgress"
            value: page.model.TotalDownloadProgress
            indeterminate: value === 0
            visible: !page.model.IsAborted && !page.model.IsFinished
            Layout.fillWidth: true
            Accessible.name: page.model.Title
        }

        Label {
            objectName: "UpdateStatus"
            text: page.model.Status
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: Theme.spacing
            visible: page.model.IsAborted || page.model.IsFinished
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            Button {
                objectName: "RetryUpdate"
                text: qsTrId("AppUpdatesWizard_RetryButton")
                highlighted: true
                visible: page.model.IsAborted
                onClicked: page.model.Retry()
            }

            Button {
                objectName: "CancelUpdate"
                text: qsTrId("AppUpdatesWizard_CancelButton")
                visible: page.model.IsAborted && !page.model.HasMandatoryUpdates
                onClicked: page.model.Cancel()
            }

            Button {
                objectName: "LeaveUpdate"
                text: qsTrId("AppUpdatesWizard_ContinueButton")
                highlighted: true
                visible: page.model.IsFinished
                onClicked: page.model.Leave()
            }
        }

        HyperlinkButton {
            objectName: "UpdateChangelog"
            text: qsTrId("AppUpdateManagement_ChangelogHyperlink_Title")
            address: page.model.ChangelogUrl
            tag: "AppUpdatesWizardChangelog"
            visible: String(address) !== ""
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
