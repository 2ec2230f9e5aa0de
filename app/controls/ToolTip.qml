import QtQuick
import QtQuick.Templates as T
import Solvane

T.ToolTip {
    id: tip

    x: (parent.width - width) / 2
    y: parent.height + 6
    implicitWidth: Math.min(320, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: 6
    horizontalPadding: 10
    verticalPadding: 6
    delay: 600
    closePolicy: T.Popup.CloseOnPressOutsideParent

    contentItem: Label { text: tip.text; font: Theme.caption }
    background: PopupSurface { radius: Theme.controlRadius }
}
