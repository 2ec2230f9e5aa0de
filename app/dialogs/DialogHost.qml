import QtQuick
import Solvane

// Shows the dialog whose turn it is.
Loader {
    id: host

    Connections {
        target: Shell

        function onDialogChanged() {
            // Closing gives the keyboard back to the control that had it.
            host.item?.close()
            host.source = ""
            if (Shell.currentDialog) {
                host.setSource("DialogFrame.qml", { model: Shell.currentDialog })
                host.item.open()
            }
        }
    }
}
