import QtQuick
import Solvane

PageLayout {
    required property QtObject model

    objectName: model.objectName
    pageLinks: model.pageLinks

    Button { objectName: "ProbeButton"; text: qsTrId("MoreButtonLabel") }
}
