import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvane

// What all dialogs have: the title, the scrolling body and the buttons.
T.Popup {
    id: dialog

    required property Dialog model
    readonly property int inset: parent.width < 560 ? 18 : 24
    // A layout whose rows grow while it is open says `keepsButtonsInPlace`: the dialog then grows upwards from where its
    // buttons first stood, so that they do not move under the pointer.
    readonly property bool keepsButtonsInPlace: body.item?.keepsButtonsInPlace ?? false
    property real buttonsBottom: -1

    component DialogButton: Button {
        required property Dialog model
        required property int role

        highlighted: model.defaultButton === role
        // The keys start on the default button, unless it cannot be pressed yet: then the dialog as a whole keeps them,
        // or the body's first field takes them. A button that becomes pressable later takes nothing from the field.
        Component.onCompleted: focus = highlighted && enabled
        visible: text.trim() !== ""
        Layout.fillWidth: true
        Layout.minimumWidth: 96
        Layout.maximumWidth: Math.max(96, Math.ceil(implicitWidth))
        onClicked: model.press(role)
    }

    parent: T.Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: keepsButtonsInPlace && buttonsBottom >= 0 ? Math.max(16, Math.round(buttonsBottom - height))
                                                 : Math.round((parent.height - height) / 2)
    width: Math.min(480, parent.width - 52) + 2 * inset
    height: Math.min(contentHeight, parent.height - 32)
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    onOpened: buttonsBottom = y + height
    // A new size of the window centres the dialog again.
    Connections {
        target: dialog.parent

        function onHeightChanged() { dialog.buttonsBottom = dialog.opened ? Math.round((dialog.parent.height + dialog.height) / 2) : -1 }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.quick }
    }

    T.Overlay.modal: Rectangle { color: Theme.scrim }
    background: PopupSurface { radius: 12 }

    // The popup's one child, so that it sizes the popup; ids in a deferred `contentItem` would make it immediate anyway.
    FocusScope {
        objectName: dialog.model.layout
        implicitHeight: column.implicitHeight
        anchors.fill: parent
        focus: true
        // The popup's own item is already a dialog's node: this one would be a second, inside it. So it describes
        // that node, which QML cannot reach (AccessibleItem).
        Accessible.ignored: true
        AccessibleDetails.role: Accessible.Dialog
        AccessibleDetails.name: dialog.model.title
        AccessibleDetails.isModal: true

        Keys.onEscapePressed: dialog.model.press(App.DialogButton.Dismiss)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                Array.from(buttons.children).find(button => button.highlighted && button.enabled)?.clicked()
        }

        ColumnLayout {
            id: column

            anchors.fill: parent
            spacing: 0

            Label {
                objectName: "DialogTitle"
                text: dialog.model.title
                font: Theme.subtitle
                visible: text !== ""
                Layout.fillWidth: true
                Layout.margins: dialog.inset
                Layout.bottomMargin: 10
                Accessible.role: Accessible.Heading
            }

            ScrollArea {
                implicitHeight: contentHeight
                contentHeight: body.height + 2 * body.y
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: dialog.model.title ? 0 : dialog.inset

                Loader {
                    id: body

                    x: dialog.inset
                    y: 4
                    width: dialog.width - 2 * dialog.inset
                    onStatusChanged: if (status === Loader.Error) dialog.model.fail()
                    Component.onCompleted: setSource(Qt.resolvedUrl(dialog.model.layout + ".qml"), { model: dialog.model })
                }
            }

            // A layout's `footnote` stays in view below its body, which may scroll.
            Label {
                objectName: "DialogFootnote"
                text: body.item?.footnote ?? ""
                isSecondary: true
                visible: text !== ""
                Layout.fillWidth: true
                Layout.leftMargin: dialog.inset
                Layout.rightMargin: dialog.inset
                Layout.topMargin: 12
            }

            RowLayout {
                id: buttons

                spacing: Theme.spacing
                Layout.margins: dialog.inset
                Layout.topMargin: 20
                Layout.alignment: Qt.AlignRight

                DialogButton {
                    objectName: "AcceptButton"
                    model: dialog.model
                    role: App.DialogButton.Accept
                    text: model.acceptButtonText
                    enabled: model.isAcceptButtonEnabled
                }

                DialogButton {
                    objectName: "RejectButton"
                    model: dialog.model
                    role: App.DialogButton.Reject
                    text: model.rejectButtonText
                    enabled: model.isRejectButtonEnabled
                }

                DialogButton {
                    objectName: "DismissButton"
                    model: dialog.model
                    role: App.DialogButton.Dismiss
                    text: model.dismissButtonText
                }
            }
        }
    }
}
