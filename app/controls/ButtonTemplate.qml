import QtQuick
import QtQuick.Templates as T
import Solvane

// What all buttons share: sizing, focus, and Enter as a click.
T.Button {
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    spacing: Theme.spacing
    hoverEnabled: true
    font: Theme.body
    // Qt names a button by its text only when a screen reader was there before it; this holds either way.
    Accessible.name: text
    // Qt 6.4 offers a button's Press to a screen reader, but does nothing on it.
    Accessible.onPressAction: if (enabled) clicked()

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
