import QtQuick
import QtQuick.Layouts
import Solvane

ColumnLayout {
    id: dialog

    required property MessageDialogModel model

    spacing: 12

    Label { objectName: "Message"; text: dialog.model.Message; Layout.fillWidth: true }

    Loader {
        visible: dialog.model.ExtraLayout !== ""
        Layout.fillWidth: true
        Component.onCompleted: {
            if (dialog.model.ExtraLayout)
                setSource(dialog.model.ExtraLayout + ".qml", dialog.model.ExtraValues)
        }
    }
}
