import QtQuick
import QtQuick.Layouts
import Solvane

ColumnLayout {
    id: dialog

    required property MessageDialogModel model

    spacing: 12

    Label { objectName: "Message"; text: dialog.model.message; Layout.fillWidth: true }

    Loader {
        visible: dialog.model.extraLayout !== ""
        Layout.fillWidth: true
        Component.onCompleted: {
            if (dialog.model.extraLayout)
                setSource(dialog.model.extraLayout + ".qml", dialog.model.extraValues)
        }
    }
}
