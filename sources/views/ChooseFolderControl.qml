import QtQuick
import Solvane

// A card with one folder, which can be opened or replaced.
SettingControl {
    id: card

    required property FolderChooser chooser
    readonly property SourceItem folder: chooser?.folder ?? null

    objectName: "ChooseFolderControl"
    headerIcon: "folder"
    header: folder?.displayName ?? ""
    description: folder?.isUnavailable ? qsTrId("SourceItem/Unavailable") : ""

    IconButton {
        objectName: "OpenDirectory"
        text: qsTrId("ChooseFolderControl_OpenDirectory")
        iconName: "external"
        flat: false
        enabled: card.folder !== null
        onClicked: card.folder.openFolder()
    }

    Button {
        objectName: "ChooseDirectory"
        text: qsTrId("ChooseFolderControl_ChooseDirectory")
        onClicked: card.chooser.chooseDirectory()
    }
}
