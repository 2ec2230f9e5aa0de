import QtQuick
import QtQuick.Templates as T
import Solvane

// Below its control, or above where the window ends first. `clearOf` widens what it keeps clear of, such as a bar whose
// description stands right above its buttons.
T.ToolTip {
    id: tip

    property Item clearOf: parent
    readonly property real clearTop: parent && clearOf ? clearOf.mapToItem(parent, 0, 0).y : 0
    readonly property real clearBottom: clearTop + (clearOf?.height ?? 0)
    readonly property bool hasRoomBelow: !parent || !parent.Window.window
                                         || parent.mapToItem(null, 0, clearBottom).y + height + 12 <= parent.Window.height
    // A path or an address breaks only at its slashes, so the tip widens for its longest piece rather than cut one.
    readonly property real wordWidth: Math.ceil(longestWord.advanceWidth)

    x: (parent.width - width) / 2
    y: hasRoomBelow ? clearBottom + 6 : clearTop - height - 6
    implicitWidth: Math.min(Math.max(320, wordWidth + leftPadding + rightPadding),
                            Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: 6
    horizontalPadding: 10
    verticalPadding: 6
    delay: 600
    closePolicy: T.Popup.CloseOnPressOutsideParent

    contentItem: Label { text: tip.text; font: Theme.caption; wrapMode: Text.WordWrap }

    TextMetrics {
        id: longestWord

        font: Theme.caption
        text: tip.text.split(/[\s\/]+/).reduce((longest, word) => word.length > longest.length ? word : longest, "")
    }
    background: PopupSurface { radius: Theme.controlRadius }
}
