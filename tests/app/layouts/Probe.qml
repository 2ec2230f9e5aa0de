import QtQuick
import Solvane

InnerPageControl {
    required property QtObject model

    objectName: model.objectName
    rightPaneItems: model.RightPaneItems

    Button { objectName: "ProbeButton"; text: qsTrId("MoreButtonLabel") }
}
