import QtQuick
import Solvane

// A card with one folder, which can be opened or replaced.
SettingCard {
    id: card

    required property FolderChooser chooser
    readonly property SourceItem folder: chooser?.folder ?? null

    objectName: "FolderCard"
    headerIcon: "folder"
    header: folder?.displayName ?? ""
    description: folder?.isUnavailable ? qsTrId("SourceItem/Unavailable") : ""

    IconButton {
        objectName: "OpenDirectory"
        text: qsTrId("FolderCard_OpenDirectory")
        iconName: "external"
        flat: false
        enabled: card.folder !== null
        onClicked: card.folder.openFolder()
    }

    Button {
        objectName: "ChooseDirectory"
        text: qsTrId("FolderCard_ChooseDirectory")
        onClicked: card.chooser.chooseDirectory()
    }
}
