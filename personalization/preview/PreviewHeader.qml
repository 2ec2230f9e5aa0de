import QtQuick
import QtQuick.Layouts
import Solvane

// The head of a page: the preview, with its children in a column beside it or, without room, below it.
GridLayout {
    id: header

    default property alias content: details.data
    // Set `preview.target`, `preview.mode` and so on.
    readonly property alias preview: preview
    readonly property bool isWide: parent.width - preview.implicitWidth >= 320

    columns: isWide ? 2 : 1
    columnSpacing: Theme.groupSpacing
    rowSpacing: Theme.cardPadding
    Layout.fillWidth: true

    SystemPreviewView {
        id: preview

        Layout.alignment: Qt.AlignTop | (header.isWide ? Qt.AlignLeft : Qt.AlignHCenter)
    }

    ColumnLayout {
        id: details

        spacing: Theme.spacing
        Layout.fillWidth: true
        Layout.maximumWidth: Infinity
        Layout.alignment: Qt.AlignVCenter
    }
}
