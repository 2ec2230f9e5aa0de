import QtQuick
import Solvane

// The folders of a slideshow, and the order in which it shows their pictures.
SettingsGroup {
    id: group

    required property TargetViewModel model

    header: qsTrId("TargetPage/Albums")

    AlbumList { sources: group.model.albumSources; isRecursive: group.model.isRecursiveSlideshow }

    SettingCard {
        headerIcon: "subfolders"
        header: qsTrId("IsRecursiveSlideshow/Header")

        Switch {
            objectName: "IsRecursiveSlideshow"
            checked: group.model.isRecursiveSlideshow
            onToggled: group.model.isRecursiveSlideshow = checked
        }
    }

    SettingCard {
        headerIcon: "shuffle"
        header: qsTrId("IsRandomSlideshow/Header")

        Switch {
            objectName: "IsRandomSlideshow"
            checked: group.model.isRandomSlideshow
            onToggled: group.model.isRandomSlideshow = checked
        }
    }
}
