import QtQuick
import Solvane

InnerPageControl {
    required property QtObject model

    objectName: model.objectName
    rightPaneItems: model.rightPaneItems

    Button { objectName: "ProbeButton"; text: qsTrId("MoreButtonLabel") }
}
