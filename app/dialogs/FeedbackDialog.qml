import QtQuick
import QtQuick.Layouts
import Solvane

ColumnLayout {
    id: dialog

    required property FeedbackDialogModel model
    readonly property bool isNewTicket: !model.isAddIntoExistingTicketMode
    // What goes with the message. The frame keeps it below the message, however long that grows.
    readonly property string footnote: model.isInitialized && model.isCompose ? qsTrId("FeedbackDialog/Attachment") : ""

    // A column that places its rows again whenever one of them changes its size. Qt 6.4's nested ColumnLayout misses a
    // change of its own height that comes while the dialog opens, and spread the label and the field of each row apart,
    // over the rows around them.
    component Field: Column {
        property alias header: heading.text

        spacing: 4
        Layout.fillWidth: true

        ThemedText { id: heading; width: parent.width }
    }

    spacing: 0

    ColumnLayout {
        objectName: "Waiting"
        spacing: 12
        visible: !dialog.model.isInitialized || dialog.model.isSendingData
        Layout.topMargin: 20

        Spinner { size: 32; Layout.alignment: Qt.AlignHCenter }
        Label {
            text: dialog.model.isSendingData ? qsTrId("FeedbackDialog/Sending") : qsTrId("FeedbackDialog/Loading")
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }

    ColumnLayout {
        spacing: 12
        visible: dialog.model.isInitialized && dialog.model.isCompose

        // The first keys that the user types go to the first field that takes them.
        onVisibleChanged: {
            if (!visible)
                return
            for (const field of [authorName, authorEmail, subject, content]) {
                if (field.visible && field.enabled)
                    return field.forceActiveFocus()
            }
        }

        InlineMessage {
            objectName: "SendError"
            title: qsTrId("FeedbackDialog/ErrorTitle")
            message: qsTrId("FeedbackDialog/ErrorMessage")
            severity: InlineMessage.Error
            isClosable: false
            visible: dialog.model.hasSendError
        }

        Field {
            header: qsTrId("FeedbackDialog/Name")

            TextField {
                id: authorName

                objectName: "AuthorName"
                text: dialog.model.authorName
                enabled: dialog.isNewTicket
                width: parent.width
                Accessible.name: parent.header
                onTextEdited: dialog.model.authorName = text
            }
        }

        Field {
            header: qsTrId("FeedbackDialog/Email")
            visible: dialog.isNewTicket

            TextField {
                id: authorEmail

                property bool wasEdited: false

                objectName: "AuthorEmail"
                text: dialog.model.authorEmail
                hasError: wasEdited && !dialog.model.isAuthorEmailValid
                inputMethodHints: Qt.ImhEmailCharactersOnly
                width: parent.width
                Accessible.name: parent.header
                onTextEdited: {
                    dialog.model.authorEmail = text
                    wasEdited = true
                }
            }
        }

        Field {
            header: qsTrId("FeedbackDialog/Subject")

            TextField {
                id: subject

                objectName: "FeedbackSubject"
                text: dialog.model.feedbackSubject
                maximumLength: dialog.model.maxFeedbackSubjectChars
                enabled: dialog.isNewTicket
                width: parent.width
                Accessible.name: parent.header
                onTextEdited: dialog.model.feedbackSubject = text
            }
        }

        Field {
            header: qsTrId("FeedbackDialog/Message")

            TextArea {
                id: content

                objectName: "FeedbackContent"
                maximumLength: dialog.model.maxFeedbackContentChars
                width: parent.width
                Accessible.name: parent.header
                onTextEdited: dialog.model.feedbackContent = text
            }
            Label {
                objectName: "CharacterCount"
                text: dialog.model.characterCount
                isSecondary: true
                anchors.right: parent.right
            }
        }
    }

    ColumnLayout {
        objectName: "Sent"
        spacing: Theme.spacing
        visible: dialog.model.isSent

        Icon { name: "success"; size: 40; color: Theme.success; Layout.alignment: Qt.AlignHCenter }
        Label {
            text: qsTrId("FeedbackDialog/Sent")
            font: Theme.subtitle
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        LinkButton {
            objectName: "TicketLink"
            text: qsTrId("FeedbackDialog/TicketLink")
            iconName: "external"
            visible: String(dialog.model.ticketUrl) !== ""
            Layout.alignment: Qt.AlignHCenter
            onClicked: dialog.model.openTicketLink()
        }
        Label {
            objectName: "NoTicketLink"
            text: qsTrId("FeedbackDialog/NoTicketLink")
            visible: String(dialog.model.ticketUrl) === ""
            isSecondary: true
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
}
